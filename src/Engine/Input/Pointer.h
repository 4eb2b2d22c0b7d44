#pragma once

#include "Engine/Core/Math.h"

namespace zorvan {

/// A finger on the interface, in pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last event.
    Vec2 delta;
};

/// For components that answer taps. A press goes to the topmost graphic that catches taps, and from there up to the
/// nearest object with a live handler. That object also gets the release, and then the click if the finger is still
/// on it and has not begun to drag something.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// For components that follow a moving finger or the wheel. They are found as pointer handlers are.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel([[maybe_unused]] float notches) {}
};

}  // namespace zorvan
