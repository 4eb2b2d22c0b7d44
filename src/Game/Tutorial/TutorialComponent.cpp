/*
 * Runs the entry and exit of a tutorial part as fade and scale routines, and finds where the part
 * must stand to be seen over its target. An entry goes through PrepareEntry and Enter, an exit
 * through EndComponent; both hand one shared action to the fade and the scaling, and its second
 * call raises the events and calls back. The lists of targets in motion keep two routines of one
 * kind off the same target, and IsAnimating reads them.
 */
#include "Game/Tutorial/TutorialComponent.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "ZorvanPlugins/BasicTools/Trace.h"

namespace zorvan {

Vec2 TutorialPosition::GetPos() const {
    if (!ImSet()) {
        Trace::LogError("TutorialPositionSetting: Se configuró una posición sin referencia!, vamos a 0,0");
        return {};
    }
    const Vec2 point = GetObject()->rect.WorldPosition();
    // A world object, or an element outside a canvas, goes through the main camera; without a
    // camera its world point is returned unchanged.
    Canvas* canvas = IsInterface() ? TutorialComponent::GetRootCanvasOf(*GetObject()) : nullptr;
    if (canvas) return canvas->WorldToScreen()(point);
    return Camera::Main() ? Camera::Main()->WorldToScreen(point) : point;
}

Canvas* TutorialComponent::GetRootCanvasOf(const SceneObject& object) {
    Canvas* nearest = object.GetAbove<Canvas>();
    return nearest ? &nearest->Outermost() : nullptr;
}

// Needs a position that is set. When both are seen through the same canvas, or a world target has
// no camera, the target's world point serves as it is; otherwise it goes to screen pixels and back
// through this component's own canvas.
Vec2 TutorialComponent::GiveMeCorrectPosition(const TutorialPosition& tut) const {
    const SceneObject& target = *Handle(tut.GetObject());
    Canvas* own = GetRootCanvasOf(Object());
    const bool seenAlike = tut.IsInterface() ? GetRootCanvasOf(target) == own : !Camera::Main();
    return !own || seenAlike ? target.rect.WorldPosition() : own->WorldToScreen().Inverse()(tut.GetPos());
}

bool TutorialComponent::IsAnimating() const {
    return !GraphicsBeingAnimated.empty() || !CGBeingAnimated.empty() || !RTBeingAnimated.empty();
}

// A routine cut short never reaches its erase, so a target left in a list would keep IsAnimating
// true and make its next animation finish without moving.
void TutorialComponent::OnDisable() {
    // Their routines have just ended.
    GraphicsBeingAnimated = CGBeingAnimated = RTBeingAnimated = {};
}

void TutorialComponent::LerpAlphaColor(Graphic& target, float initial, float destination, Action OnFinish) {
    const auto fade = [=, &target](float t) { target.SetAlpha(Lerp(initial, destination, t)); };
    Start(Animate(&GraphicsBeingAnimated, &target, {&target, fade}, std::move(OnFinish)));
}

void TutorialComponent::LerpAlphaColor(CanvasGroup& target, float initial, float destination, Action OnFinish) {
    const auto fade = [=, &target](float t) { target.SetAlpha(Lerp(initial, destination, t)); };
    Start(Animate(&CGBeingAnimated, &target, {&target, fade}, std::move(OnFinish)));
}

void TutorialComponent::LerpScale(SceneObject& target, Vec2 initial, Vec2 destination, Action OnFinish) {
    const auto scale = [=, &target](float t) { target.rect.SetScale(Lerp(initial, destination, t)); };
    Start(Animate(&RTBeingAnimated, &target, {&target, scale}, std::move(OnFinish)));
}

// The pose comes before the time test, so the last one is at or past the full time: with 0.5 s and
// frames of 0.2 s it poses at 0.2, 0.4 and 0.6, then ends.
Routine TutorialComponent::Animate(Targets* running, const Tracked* target, Callback<float> pose, Action OnFinish) {
    if (std::ranges::find(*running, target) == running->end()) {
        running->push_back(target);
        // Posed before the delay, so that the target waits in its initial look.
        pose(0);
        if (AnimationDelay() > 0) co_await Seconds(AnimationDelay());
        float elapsed = 0;
        do {
            co_await NextFrame();
            elapsed += Time::Delta();
            pose(Fraction(elapsed, AnimTime()));
        } while (elapsed < AnimTime());
        // Off the list before the report, so that OnFinish may animate the same target again.
        std::erase(*running, target);
    }
    OnFinish();
}

void TutorialComponent::ReportStart(const Action& callback) {
    OnComponentStarted.Raise();
    ComponentStartedEvent.Raise();
    callback();
}

void TutorialComponent::ReportEnd(const Action& callback) {
    OnComponentEnded.Raise();
    ComponentEndedEvent.Raise();
    callback();
}

void TutorialComponent_Animated::StartComponent(Tutorial&, Action afterAnimationCallback) {
    PrepareEntry();
    Enter(std::move(afterAnimationCallback));
}

void TutorialComponent_Animated::PrepareEntry() {
    prepared_ = true;
    // Noted before the hiding below, which would otherwise make 0 the look to return to.
    if (Faded()) Initial_Alpha = Faded()->Alpha();
    if (Scaled()) Initial_Scale = Scaled()->rect.Scale();
    if (Faded() && AnimateAlpha_Start()) Faded()->SetAlpha(0);
    if (Scaled() && AnimateScale_Start()) Scaled()->rect.SetScale(0);
}

void TutorialComponent_Animated::Enter(Action afterAnimationCallback) {
    // Set before the routines start, because Animate reads it through AnimationDelay.
    delay_ = Animation_Delay;
    const Action done = AfterBoth([this, afterAnimationCallback] {
        OnEntered();
        ReportStart(afterAnimationCallback);
    });
    // A half with nothing to animate reports at once, since the shared action waits for two calls.
    Faded() && AnimateAlpha_Start() ? LerpAlphaColor(*Faded(), 0, Initial_Alpha, done) : done();
    Scaled() && AnimateScale_Start() ? LerpScale(*Scaled(), {}, Initial_Scale, done) : done();
}

void TutorialComponent_Animated::EndComponent(Action afterAnimationCallback) {
    delay_ = 0;
    const Action done = AfterBoth([this, afterAnimationCallback] {
        OnLeft();
        ReportEnd(afterAnimationCallback);
    });
    const bool shrinks = Scaled() && AnimateScale_End() && Object().IsActiveInTree();
    // Leaves from the present alpha and scale, so a part stopped in mid-wobble shrinks without a
    // jump.
    Faded() && AnimateAlpha_End() ? LerpAlphaColor(*Faded(), Faded()->Alpha(), 0, done) : done();
    shrinks ? LerpScale(*Scaled(), Scaled()->rect.Scale(), {}, done) : done();
}

void TutorialComponent_Animated::TutorialFinishedAfterAnimations() {
    // Without an entry since the last call there is no noted look to put back.
    if (!std::exchange(prepared_, false)) return;
    if (Faded()) Faded()->SetAlpha(Initial_Alpha);
    if (Scaled()) Scaled()->rect.SetScale(Initial_Scale);
}

Action TutorialComponent_Animated::AfterBoth(std::function<void()> then) {
    // The counter is shared because the action is copied into both animations; a counter in each
    // copy would stop at 1.
    return {this, [then = std::move(then), calls = std::make_shared<int>()] {
                if (++*calls == 2) then();
            }};
}

}  // namespace zorvan
