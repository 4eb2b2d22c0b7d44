/*
 * Keeps the hint button in step with the player's balance and turns a tap into an event. It
 * neither pays for the hint nor shows the cards. An accepted tap switches the button off, and only
 * a `GEvent_ActiveButton` can switch it on again, so whoever answers the tap has to raise one in
 * the end.
 */
#include "Game/Hud/HintButton.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Game/Controllers/GameController.h"
#include "Game/Tutorial/Tutorial.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"

namespace zorvan {

void HintButton::OnWake() {
    // An animator assigned in the scene is kept; otherwise the one on the same object is used.
    if (!anim) anim = Object().Get<Animator>();
    GEvent_UpdateHintAmount::RegisterListener(this, &HintButton::OnUpdateHintAmount);
    GEvent_ActiveButton::RegisterListener(this, &HintButton::OnActiveButtons);
}

void HintButton::OnDisable() {
    GEvent_UpdateHintAmount::UnregisterAll(this);
    GEvent_ActiveButton::UnregisterAll(this);
}

void HintButton::UpdateHintAmount() {
    ShowAmount(CurrencyManager::Balance(CurrencyManager::HINT));
}

void HintButton::OnUpdateHintAmount() {
    // The tutorial's hint is free.
    if (Tutorial::IsTutorialActive(GameController::HintTutorial)) return ShowAmount(1);
    UpdateHintAmount();
}

void HintButton::ShowAmount(int hints) {
    // With no hints the button shows "+" and dims but still takes taps, since such a tap leads to
    // the offer of a video.
    if (amountText) amountText->SetText(hints > 0 ? std::to_string(hints) : "+");
    if (canvasGroup) canvasGroup->SetAlpha(hints > 0 ? 1 : 0.5f);
}

bool HintButton::TakesTaps() const {
    return active && !GameController::IsResultDecided();
}

void HintButton::SetPressed(bool pressed) {
    if (anim) anim->SetBool("pressed", pressed);
}

void HintButton::OnPointerClick(const PointerEvent&) {
    if (!TakesTaps()) return;
    // Must come before the event. A listener may free the buttons while it is being raised, and
    // clearing the flag afterwards would leave the button dead.
    active = false;
    GEvent_HintClicked{}.FireEvent("GE: Hint used");
}

}  // namespace zorvan
