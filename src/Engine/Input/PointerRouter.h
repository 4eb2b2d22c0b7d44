#pragma once

#include <map>

#include "Engine/Input/Pointer.h"
#include "Engine/Scene/SceneObject.h"

namespace zorvan {

/// Follows each finger from its press to its release, and tells the handlers it concerns. Positions are pixels from the
/// bottom left.
class PointerRouter {
public:
    static bool HandlesTaps(const SceneObject& object);
    /// The object whose handlers hear of a tap that `hit` catches, or null.
    static SceneObject* TapTarget(SceneObject* hit);

    void Press(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    void Release(int finger, Vec2 position);
    void Wheel(Vec2 position, float notches);

    /// The fingers that are down will click and drag no more. Safe within a handler.
    void Cancel();
    /// Tells the handlers of those fingers that they have been lifted.
    void ReleaseCancelled();

private:
    struct Gesture {
        PointerEvent event;
        Handle<SceneObject> pressed, dragged;
        bool dragging = false, cancelled = false;
    };

    static void BeginDrag(Gesture& gesture);
    static void End(const Gesture& gesture);

    std::map<int, Gesture> gestures_;
};

}  // namespace zorvan
