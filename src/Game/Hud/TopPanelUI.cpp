/*
 * Mirrors what `GameController` reports in two texts, and opens the settings. `Initialize` drops
 * the old listeners before it adds them, so a second call does not double them, and disabling
 * drops them again. While time runs out the clock also pulses, and it is the arrival of a new time
 * text that moves the pulse on.
 */
#include "Game/Hud/TopPanelUI.h"

#include "Engine/UI/Text.h"
#include "Game/Controllers/GameController.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/Settings/SettingsPanelController.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void TopPanelUI::Initialize() {
    // The arcade's board may be dealt again.
    StopListening();
    GameController::OnTimerUpdate.Add(this, &TopPanelUI::UpdateTime);
    GameController::OnMovesUpdate.Add(this, &TopPanelUI::UpdateMoves);
    GameController::OnActiveNoTimeUI.Add(this, &TopPanelUI::OnActiveNoTime);
    GEvent_ActiveButton::RegisterListener(this, &TopPanelUI::OnActiveButtons);
    if (settingsBtn) settingsBtn->OnClick.Add(this, &TopPanelUI::ShowSettingsPanel);
    UpdateTime("00:00");
    UpdateMoves(0);
}

void TopPanelUI::StopListening() {
    GameController::OnTimerUpdate.RemoveAll(this);
    GameController::OnMovesUpdate.RemoveAll(this);
    GameController::OnActiveNoTimeUI.RemoveAll(this);
    GEvent_ActiveButton::UnregisterAll(this);
    if (settingsBtn) settingsBtn->OnClick.RemoveAll(this);
}

void TopPanelUI::UpdateTime(const std::string& text) {
    if (!timeText) return;
    timeText->SetText(text);
    if (activeNoTimeAnim) Pulse();
}

// Each call adds one frame's time, so the curve keeps its pace only if the clock is updated once a
// frame.
void TopPanelUI::Pulse() {
    constexpr float TickScale = 1.185f;
    const float before = animationCurve.Evaluate(timer);
    timer += Time::Delta();
    // With an end at 2 seconds, 2.1 wraps to 0.1. An end of 0 is left out, since `fmod` by zero
    // gives no number.
    if (animationCurve.EndTime() > 0) timer = std::fmod(timer, animationCurve.EndTime());
    const float scale = animationCurve.Evaluate(timer);
    timeText->GetRect().SetScale(scale);
    // Only the step that crosses the mark upwards ticks: 1.18 to 1.19 does, 1.19 to 1.2 does not.
    if (before <= TickScale && scale > TickScale) SoundSystem::Play("countdown_notime");
}

void TopPanelUI::UpdateMoves(int moves) {
    if (movesText) movesText->SetText(std::to_string(moves));
}

void TopPanelUI::OnActiveNoTime(bool active) {
    for (const Handle<Text>& text : {timeText, movesText}) {
        if (text) text->SetColor(active ? noTimeColor : defaultColor);
    }
    if (active) return InitNoTimeAnimation();
    activeNoTimeAnim = false;
    // The pulse may have stopped at any size.
    if (timeText) timeText->GetRect().SetScale(1);
}

void TopPanelUI::InitNoTimeAnimation() {
    // A repeated warning lets a running pulse go on instead of starting it over.
    if (!std::exchange(activeNoTimeAnim, true)) timer = 0;
}

void TopPanelUI::OnActiveButtons(GEvent_ActiveButton& buttons) {
    if (settingsBtn) settingsBtn->SetInteractable(buttons.active);
}

void TopPanelUI::ShowSettingsPanel() {
    if (GameController::IsResultDecided()) return;
    SettingsPanelController::DoOnClose = {this, [] { AdManager::Banner_Show(); }};
    PopUp::ShowAdvancedPopUp(PopUp::SETTINGS_ADV_POPUP);
}

}  // namespace zorvan
