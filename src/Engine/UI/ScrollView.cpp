/*
 * Moves a content object inside a view by drag, wheel and momentum. A drag shifts it as pointer
 * events come; once a frame, `OnFrame` measures the drag's speed, follows the wheel, or lets the
 * content coast and spring back. These states exclude one another: a drag takes over from the
 * wheel, and notches during a drag are ignored. `WayBack` tells how far the content lies beyond
 * its ends.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/UI/Canvas.h"

namespace zorvan {
namespace {

/// Rates at which a distance or a speed dies away, per second.
constexpr float CoastingDecay = 2.5f, BrakingDecay = 30, SpringDecay = 14, WheelDecay = 20, MeasuringDecay = 20;
constexpr float SlowestCoasting = 8;
constexpr float UnitsPerNotch = 140;
/// A run of notches is over after this many seconds without one.
constexpr float WheelPause = 0.25f;

// The exponential makes motion independent of the frame rate: two half steps leave as much as one
// whole step.
float PartGone(float decay, float seconds) {
    return 1 - std::exp(-decay * seconds);
}

/// This frame's part of `way`; all of it once the rest would not be seen.
Vec2 StepAlong(Vec2 way, float decay, float seconds) {
    // Taking the last half unit at once lets the remainder reach exactly zero, which `FollowWheel`
    // waits for.
    return way.Length() < 0.5f ? way : way * PartGone(decay, seconds);
}

/// How closely the content follows a finger that pulls it further beyond an end.
float Grip(float pull, float wayBack) {
    // Opposite signs mean a pull away from the ends. The grip is near one half at first and a
    // quarter at 120 units beyond.
    return pull * wayBack < 0 ? 0.5f / (1 + std::abs(wayBack) / 120) : 1;
}

}  // namespace

bool ScrollView::IsDragging() const {
    return dragging_ || wheeling_;
}

Box ScrollView::ContentBox() const {
    Box box = content->rect.LocalBox();
    for (SceneObject* at = content.Get(); at != &Object() && at->Parent(); at = at->Parent()) {
        box = at->rect.ToParent(at->Parent()->rect.LocalBox()).Bounds(box);
    }
    const Vec2 view = GetRect().Size();
    const Vec2 lack{std::max(view.x - box.Width(), 0.0f), std::max(view.y - box.Height(), 0.0f)};
    // The pivot shares out the missing size: with 100 units lacking in height and a pivot at the
    // top, the box grows by 100 downwards, so short content keeps to the top.
    const Vec2 below = lack * content->rect.Pivot();
    return {box.min - below, box.max + lack - below};
}

Vec2 ScrollView::WayBack(Vec2 shift) const {
    const Box view = GetRect().LocalBox(), box = ContentBox();
    // Moves between `least` and `most` leave no gap. For a view from 0 to 400 and content from 30
    // to 1030, `most` is -30, and so is the way back.
    const Vec2 most = view.min - box.min - shift, least = view.max - box.max - shift;
    const auto way = [](float least, float most) { return most < -0.01f ? most : least > 0.01f ? least : 0; };
    return Vec2{way(least.x, most.x), way(least.y, most.y)} * Axes();
}

void ScrollView::Shift(Vec2 shift) {
    content->rect.SetPosition(content->rect.Position() + shift * Axes());
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {};
    const Box view = GetRect().LocalBox(), box = ContentBox();
    // A view from 0 to 400 on content from -150 to 850 has 600 hidden and 150 passed, which gives
    // 0.25. Content pulled beyond an end gives values outside 0 to 1.
    const Vec2 hidden = box.Size() - view.Size(), passed = view.min - box.min;
    return {hidden.x > 0.01f ? passed.x / hidden.x : 0, hidden.y > 0.01f ? passed.y / hidden.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    const Box view = GetRect().LocalBox(), box = ContentBox();
    Shift(view.min - (box.Size() - view.Size()) * position - box.min);
    velocity = wheelLeft_ = {};
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    if (dragging_) {
        // `OnDrag` has already moved the content; this measures the speed it will coast at. A
        // resting finger adds nothing, so the speed dies away before the release.
        velocity = Lerp(velocity, std::exchange(dragged_, {}) / seconds, PartGone(MeasuringDecay, seconds));
    } else if (wheeling_) {
        FollowWheel(seconds);
    } else {
        Coast(seconds);
    }
    const Vec2 position = content->rect.Position();
    if (std::exchange(lastPosition_, position) != position) OnScrolled.Raise();
}

void ScrollView::FollowWheel(float seconds) {
    const Vec2 step = StepAlong(wheelLeft_, WheelDecay, seconds);
    Shift(step);
    wheelLeft_ -= step;
    if (wheelLeft_ != Vec2{} || Time::Real() < lastNotch_ + WheelPause) return;
    wheeling_ = false;
    OnDragEnded.Raise();
}

void ScrollView::Coast(float seconds) {
    const Vec2 back = WayBack();
    velocity *= 1 - PartGone(back == Vec2{} ? CoastingDecay : BrakingDecay, seconds);
    if (velocity.Length() < SlowestCoasting) StopMovement();
    Shift(velocity * seconds + StepAlong(back, SpringDecay, seconds));
}

void ScrollView::OnDisable() {
    dragging_ = wheeling_ = false;
    velocity = wheelLeft_ = {};
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    const bool wasDragging = IsDragging();
    dragging_ = true;
    wheeling_ = false;
    velocity = dragged_ = wheelLeft_ = {};
    // A drag that takes over a wheel run continues it, so listeners hear one beginning and one
    // end.
    if (!wasDragging) OnDragBegan.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    auto* canvas = Object().GetAbove<Canvas>();
    if (!dragging_ || !content || !canvas) return;
    const Vec2 pull = (canvas->WorldToScreen() * GetRect().ToWorld()).Inverse().Direction(event.delta) * Axes();
    const Vec2 back = WayBack(pull);
    // Only the part of the pull that lies beyond the end meets resistance.
    const auto held = [](float pull, float back) {
        // With the end 10 units away, a pull of 30 has a way back of 20. Those 20 get a grip of
        // about 0.43, so the content moves about 18.6.
        const float beyond = std::copysign(std::min(std::abs(pull), std::abs(back)), pull);
        return pull - beyond * (1 - Grip(pull, back));
    };
    const Vec2 shift{held(pull.x, back.x), held(pull.y, back.y)};
    Shift(shift);
    dragged_ += shift;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (std::exchange(dragging_, false)) OnDragEnded.Raise();
}

void ScrollView::OnWheel(float notches) {
    if (dragging_ || !content) return;
    StopMovement();
    wheelLeft_ += (vertical ? Vec2{0, -notches} : Vec2{notches, 0}) * UnitsPerNotch;
    // Cuts the distance to what remains before the end: with 50 to go, a notch of 140 becomes 50.
    wheelLeft_ += WayBack(wheelLeft_);
    lastNotch_ = Time::Real();
    if (!std::exchange(wheeling_, true)) OnDragBegan.Raise();
}

}  // namespace zorvan
