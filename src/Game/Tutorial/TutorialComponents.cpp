/*
 * Adds a wobble between entry and exit, a button that finishes its tutorial, and a mask laid over
 * a target. The wobble starts in OnEntered and runs until EndComponent stops it, so it never
 * competes with the entry or exit for the scale.
 */
#include "Game/Tutorial/TutorialComponents.h"

#include "Game/Tutorial/Tutorial.h"

namespace zorvan {

void TutorialComponent_Wobbling::OnEntered() {
    if (UseGiggle() && Scaled() && GiggleTime > 0) wobble_ = Start(Wobble(Scaled()));
}

void TutorialComponent_Wobbling::EndComponent(Action afterAnimationCallback) {
    wobble_.Stop();
    TutorialComponent_Animated::EndComponent(std::move(afterAnimationCallback));
}

// With scale 1 and GiggleDelta 0.1, counter 0 gives 0.9, 0.5 gives 1.05 and 1 gives 1.1, so the
// motion slows towards the large end.
Routine TutorialComponent_Wobbling::Wobble(Handle<SceneObject> object) {
    const Vec2 reach{GiggleDelta, GiggleDelta};
    const Vec2 min = object->rect.Scale() - reach, max = object->rect.Scale() + reach;
    float counter = 0.5f, direction = 1;
    while (object) {
        // The clamp yields exactly 0 or 1 at the ends, which the equality tests below rely on to
        // turn round.
        counter = Clamp01(counter + direction * Time::Delta() / GiggleTime);
        if (counter == 0 || counter == 1) direction = counter == 0 ? 1 : -1;
        object->rect.SetScale(Lerp(min + reach * (2 * counter), max, counter));
        co_await NextFrame();
    }
}

void TutorialComponent_FinishButton::StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) {
    myTutorial = parentTutorial;
    TutorialComponent_Wobbling::StartComponent(parentTutorial, std::move(afterAnimationCallback));
}

void TutorialComponent_FinishButton::FinishButton() {
    // The handle is empty until the first start, so an earlier click does nothing.
    if (myTutorial && myTutorial->isActive() && !myTutorial->isAnimating()) myTutorial->FinishTutorial();
}

void TutorialComponent_FinishButton::BackPanelClicked() {
    if (ClickOnBackFinishes) FinishButton();
}

void TutorialComponent_Focus::StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) {
    Start(PlaceAfterLayout());
    TutorialComponent_Wobbling::StartComponent(parentTutorial, std::move(afterAnimationCallback));
}

Routine TutorialComponent_Focus::PlaceAfterLayout() {
    co_await EndOfFrame();
    if (!_Target.ImSet() || !Mask_RT) co_return;
    if (_Target.IsInterface()) {
        const Rect& target = _Target.GetObject()->rect;
        const float side = std::max(target.Size().x, target.Size().y);
        // A target of 120 by 40 gives 120 by 120 when squared, before the offset is added. World
        // targets leave the mask's size alone.
        const Vec2 size = Squared ? Vec2{side, side} : target.Size();
        Mask_RT->rect.SetAnchor(anchor::Center).SetSize(size + Offset_Vector).SetRotation(target.Rotation());
    }
    Mask_RT->rect.SetWorldPosition(GiveMeCorrectPosition(_Target));
}

}  // namespace zorvan
