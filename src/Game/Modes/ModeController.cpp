/*
 * Holds the steps that the losable modes share. A mode passes its labels to ShowStartLabels and
 * goes on in OnStartLabelsEnd once the animation has ended. When its budget is spent it calls
 * RunOut, then OfferSecondTry, and a retry begins with RestoreSession.
 */
#include "Game/Modes/ModeController.h"

#include "Engine/Core/Strings.h"
#include "Game/Cards/Card.h"
#include "Game/Hud/StartGameUI.h"
#include "Game/Results/DefeatPopUp.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {

void ModeController::OnDisable() {
    GameController::OnDisable();
    // The level may be left while the labels are still running.
    StartGameUI::OnAnimationEnd.Remove(this, &ModeController::OnAnimationEnd);
}

void ModeController::ShowStartLabels(const std::vector<StartLabel>& labels) {
    GEvent_StartGameAnimData start;
    const auto add = [&start](const StartLabel& label, const char* sound) {
        // A leading '<' marks a localization key; other text, such as "3", is shown as it is and
        // becomes "<size=200%>3".
        const std::string text = label.text.starts_with('<') ? Localization::Translate(label.text) : label.text;
        start.labelsData.push_back(Format("<size={0}%>{1}", label.size, text));
        start.labelsAlias.push_back(sound);
        start.labelsPitchs.push_back(label.pitch);
    };
    for (const StartLabel& label : labels) add(label, "count");
    add({"<GO>", 120, 1}, "label_appear");

    AdManager::Banner_Show();
    StartGameUI::OnAnimationEnd.Add(this, &ModeController::OnAnimationEnd);
    start.FireEvent("GE: Start game UI");
}

void ModeController::OnAnimationEnd() {
    // One start is answered once; a later animation must not start the level again.
    StartGameUI::OnAnimationEnd.Remove(this, &ModeController::OnAnimationEnd);
    if (!IsResultDecided()) OnStartLabelsEnd();
}

void ModeController::RunOut() {
    SetGamePaused(true);
    DecideResult();
    // The exchange empties the selection as well, so a retry begins with no card waiting.
    if (const Handle<Card> waiting = std::exchange(selectedCard, {})) waiting->ResetCard();
}

void ModeController::OfferSecondTry(const std::string& popUp, Action giveUp, Action retry) {
    AdManager::Banner_Hide();
    // This must test the action before it is moved from below. The pop-up reads the static fields
    // as it opens, so they are set first.
    if (retry) VideoRequest::Fire_RewardedOption(popUp);
    DefeatPopUp::ORIGIN = popUp;
    DefeatPopUp::OnContinueAction = std::move(giveUp);
    DefeatPopUp::OnRetryAction = std::move(retry);
    PopUp::ShowAdvancedPopUp(popUp);
}

void ModeController::RestoreSession() {
    _tempSession->NewSession = _tempSession->FinishedSession = false;
    Flow().CurrentSession = _tempSession;
}

int ModeController::PairsLeft() {
    return static_cast<int>(Session().CardsData.size());
}

}  // namespace zorvan
