/*
 * Moves an arrow between two positions in a looping routine, wrapped in the animated entry and
 * exit. The start waits a frame, then centres the pivot for the growth; OnEntered restores the
 * pivot and starts the pointing unless it runs already. The exit ends the pointing before it
 * shrinks the arrow.
 */
#include "Game/Tutorial/TutorialComponent_Arrow.h"

namespace zorvan {

void TutorialComponent_Arrow::StartComponent(Tutorial&, Action afterAnimationCallback) {
    // Read before PrepareEntry, which may set the alpha to 0.
    oldAlpha = Arrow_CG ? Arrow_CG->Alpha() : 1;
    PrepareEntry();
    // By then the other components have placed what it points at.
    AfterFrame([this, afterAnimationCallback] {
        if (UsePointing()) Arrow_RT->rect.SetWorldPosition(GiveMeCorrectPosition(InitialPos));
        savedPivot_ = MovePivot(anchor::Center);
        if (!AnimateAfterEnterAnimation) StartPointing();
        Enter(afterAnimationCallback);
    });
}

void TutorialComponent_Arrow::OnEntered() {
    MovePivot(savedPivot_);
    StartPointing();
}

void TutorialComponent_Arrow::EndComponent(Action afterAnimationCallback) {
    // Stopping on the dimmed way back skips the reset in Point, so it is done here and the fade
    // starts from the full value.
    if (pointing_.IsRunning()) SetAlpha(oldAlpha);
    pointing_.Stop();
    savedPivot_ = MovePivot(anchor::Center);
    TutorialComponent_Animated::EndComponent(std::move(afterAnimationCallback));
}

Vec2 TutorialComponent_Arrow::MovePivot(Vec2 pivot) {
    if (!CenterPivotWhileEnterAnimation || !Arrow_RT) return pivot;
    // By its offsets, so that it keeps its place however far it is shrunk just now.
    Rect& rect = Arrow_RT->rect;
    const Vec2 before = rect.Pivot(), min = rect.OffsetMin(), max = rect.OffsetMax();
    rect.SetPivot(pivot).SetOffsets(min, max);
    return before;
}

void TutorialComponent_Arrow::StartPointing() {
    if (UsePointing() && !pointing_.IsRunning()) pointing_ = Start(Point());
}

Routine TutorialComponent_Arrow::Point() {
    while (UsePointing()) {
        auto there = Travel(true);
        co_await there;
        // The next forward trip starts at the first position, which makes the jump.
        if (!PingPong) continue;
        SetAlpha(PingPong_BackAlpha);
        auto back = Travel(false);
        co_await back;
        SetAlpha(oldAlpha);
    }
}

// Both ends are worked out anew each frame, so moving targets are followed. The curve is that of
// the end it leaves. With 1 s and frames of 0.4 s it poses at 0, 0.4 and 0.8.
Routine TutorialComponent_Arrow::Travel(bool forward) {
    const TutorialPosition_Animation& from = forward ? InitialPos : FinalPos;
    const TutorialPosition_Animation& to = forward ? FinalPos : InitialPos;
    const float seconds = forward ? PointingTime : PingPong_BackTime;
    float elapsed = 0;
    do {
        const float way = from.Curve.Evaluate(Fraction(elapsed, seconds));
        Arrow_RT->rect.SetWorldPosition(Lerp(GiveMeCorrectPosition(from), GiveMeCorrectPosition(to), way));
        co_await NextFrame();
        elapsed += Time::Delta();
    } while (elapsed < seconds && UsePointing());
}

void TutorialComponent_Arrow::SetAlpha(float alpha) {
    if (Arrow_CG) Arrow_CG->SetAlpha(alpha);
}

}  // namespace zorvan
