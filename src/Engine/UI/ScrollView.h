#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Scene/SceneObject.h"

namespace zorvan {

/// Moves `content` within its own rectangle by drag and wheel, with inertia, and springs back from beyond the ends.
/// Give its object a `Mask` and a graphic that catches taps. It runs on real time.
class ScrollView : public Component, public DragHandler {
public:
    Handle<SceneObject> content;
    bool horizontal = false;
    bool vertical = true;
    /// Units a second.
    Vec2 velocity;

    /// The content has moved, whoever moved it.
    Event<> OnScrolled;
    /// A drag, or a run of wheel notches, has begun or ended.
    Event<> OnDragBegan, OnDragEnded;

    bool IsDragging() const;
    void StopMovement() { velocity = {}; }
    /// From (0, 0) with the content's lower left corner in view, to (1, 1) with its upper right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnFrame() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    /// The content in the view's space, grown about its pivot to at least the view's size.
    Box ContentBox() const;
    /// The move that would bring the content back within its ends, after it was moved by `shift`.
    Vec2 WayBack(Vec2 shift = {}) const;
    Vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
    void Shift(Vec2 shift);
    void FollowWheel(float seconds);
    void Coast(float seconds);

    bool dragging_ = false, wheeling_ = false;
    /// What the finger has moved in this frame, and what the wheel has yet to move.
    Vec2 dragged_, wheelLeft_;
    double lastNotch_ = 0;
    Vec2 lastPosition_;
};

}  // namespace zorvan
