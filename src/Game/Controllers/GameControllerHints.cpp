// Hints and tutorials.

#include "Game/Cards/Card.h"
#include "Game/Controllers/GameController.h"
#include "Game/Tutorial/Tutorial.h"
#include "ZorvanPlugins/Ads/VideoRequest.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

namespace zorvan {
namespace {

void FireUpdateHintAmount() {
    GEvent_UpdateHintAmount{}.FireEvent("GE: Evento para actualizar hints");
}

void GrantFirstHints() {
    // The grant needs the currency manager, but the counter is refreshed without it too.
    if (CurrencyManager* currency = CurrencyManager::i()) {
        const int hints = RemoteConfigManager::GamePlaySettings().INITIAL_HINTS_AMOUNT;
        currency->AddCurrency_UpdateUIInstant(CurrencyManager::HINT, hints);
    }
    FireUpdateHintAmount();
}

}  // namespace

void GameController::RunTutorial(const std::string& alias, Action then) {
    Tutorial* tutorial = Tutorial::GetTutorial(alias);
    // Without the tutorial `then` runs inside this call, so the caller must be ready for it by
    // now.
    if (!tutorial) return then();
    tutorial->StartTutorial({}, std::move(then));
}

bool GameController::StartHintTutorial() {
    // Due only in the configured level, and only until the profile records the tutorial as
    // completed.
    const bool isDue = Session().Parameters.ID == RemoteConfigManager::GamePlaySettings().HINT_TUTORIAL_LEVEL &&
                       !Flow().Profile->IsTutorialCompleted(HintTutorial);
    if (!isDue || !Tutorial::IsTutorial(HintTutorial)) return false;
    RunTutorial(HintTutorial, GrantFirstHints);
    // Comes after the start because the hint button shows 1 instead of the balance while this
    // tutorial is active.
    FireUpdateHintAmount();
    return true;
}

void GameController::OnHintClicked() {
    // Set from `RevealCards` until the cards have had `TurnBackDelay` to turn back, so a hint
    // cannot be paid for on top of another.
    if (revealing_) return;
    // During the tutorial, finishing it takes the place of paying; otherwise a hint must be paid
    // for before any card turns.
    if (Tutorial::IsTutorialActive(HintTutorial)) {
        Tutorial::GetTutorial(HintTutorial)->FinishTutorial();
    } else if (!PayForHint()) {
        return;
    }
    SoundSystem::Play("hint_eye");
    RevealCards();
    hintStep_ = After(RemoteConfigManager::GamePlaySettings().HINT_TIME, [this] { ConcealCards(); });
}

bool GameController::PayForHint() {
    GEvent_Controller_HintTaken{.LevelID = Session().Parameters.ID}.FireEvent(
        "GE: Se ha usado un hint enviamos analitica");
    if (CurrencyManager::Balance(CurrencyManager::HINT) <= 0) {
        VideoRequest::Fire_RewardedOption("Hint");
        PopUp::ShowAdvancedPopUp(PopUp::VIDEO_REWARDED_ADV_POPUP);
        // The tap has switched the hint button off. No reveal follows here, so `ConcealCards` will
        // not free the buttons and this has to.
        FireActiveButtons(true);
        return false;
    }
    CurrencyManager::i()->RemoveCurrency_UpdateUIInstant(CurrencyManager::HINT, 1);
    FireUpdateHintAmount();
    return true;
}

void GameController::RevealCards() {
    // Stops the step of an earlier hint, be it the concealing or the release after it. Left
    // running, it would turn the cards back or clear `revealing_` in the middle of this reveal.
    hintStep_.Stop();
    revealing_ = true;
    OnHintUsed.Raise(true);
}

void GameController::ConcealCards() {
    // All cards turn face down, so a first card picked before is forgotten and the next tap begins
    // a new turn.
    selectedCard = nullptr;
    OnHintUsed.Raise(false);
    // The second step waits for the cards to turn back before hints and buttons are free again. It
    // is kept in `hintStep_` so that a new reveal can stop it as well.
    hintStep_ = After(Card::TurnBackDelay, [this] {
        revealing_ = false;
        FireActiveButtons(true);
    });
}

}  // namespace zorvan
