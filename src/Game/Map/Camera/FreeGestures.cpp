// The free mode: dragging, flinging and pinching.

#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Game/Map/Camera/LevelsMenuScrollManager.h"

namespace zorvan {

Vec2 LevelsMenuScrollManager_Template::mousepos() {
    const auto touches = Input::Touches();
    Vec2 sum;
    for (const auto& touch : touches) sum += touch.position;
    return Handle(Camera::Main())->ScreenToWorld(touches.size() > 1 ? sum / touches.size() : Input::MousePosition());
}

// Answers whether the player may steer, and ends a running move if it can be skipped. The targets
// are set to where the camera is now, or it would drift on to the old ones.
bool LevelsMenuScrollManager_Template::PlayerTakesOver() {
    if (!Animating) return true;
    if (!PlayerCanSkipAnimation) return false;
    Input::Reset();
    AnimatingZoom = Animating = false;
    LerpPosition = GetRect().WorldPosition();
    LerpZoom = CameraSize();
    return true;
}

void LevelsMenuScrollManager_Template::Touch() {
    // The release is handled before the press, so when both fall in one frame the old drag ends
    // before the new one begins.
    if (Input::MouseWentUp()) {
        if (Animating) return;
        draggin = false;
        EndDrag(mousepos());
    }
    if (Input::MouseWentDown()) {
        if (!PlayerTakesOver()) return;
        draggin = true;
        BeginDrag(mousepos());
    }
    if (Input::MouseIsDown() && draggin) Drag(mousepos());
}

void LevelsMenuScrollManager_Template::BeginDrag(Vec2 mousePos) {
    if (!PlayerTakesOver()) return;
    isDragging = true;
    inertiaCo.Stop();
    LastMousePos = OriginalMousePos = mousePos;
}

void LevelsMenuScrollManager_Template::Drag(Vec2 mousePos) {
    if (!isDragging || !PlayerTakesOver()) return;
    // Both points are in the world, so the grabbed point is drawn back under the finger. Grabbed
    // at 2 and now at 1.5, it sends the target 0.5 to the right; once the camera has followed, the
    // finger reads 2 again and adds nothing.
    LerpPosition += OriginalMousePos - mousePos;
    CheckCameraPosition();
    LastMousePos = mousePos;
}

void LevelsMenuScrollManager_Template::EndDrag(Vec2 mousePos) {
    if (!isDragging || Animating) return;
    isDragging = false;
    // The whole drag gives the direction, the last step alone the strength. A finger that rests
    // before it lifts therefore flings nothing.
    const Vec2 fling = (OriginalMousePos - mousePos).Normalized() * Distance(mousePos, LastMousePos);
    if (!Inertia || fling.Length() <= InertiaThreshold) return;
    inertiaCo = Start(_Inertia(fling.Normalized() * std::min(fling.Length(), MaximunInertia)));
}

Routine LevelsMenuScrollManager_Template::_Inertia(Vec2 potency) {
    // For about a second after a pinch, lifting the fingers starts no fling.
    if (countDownFromPinch >= 0) co_return;
    // A lifetime of 0.5 keeps 0.7 of the speed each frame. It must stay below 1.25, where the
    // factor reaches 1 and the fling no longer fades.
    const float decay = InertiaLifetime * 0.4f + 0.5f;
    for (InertiaCurrentPotency = potency; InertiaCurrentPotency.Length() > 0.01f; InertiaCurrentPotency *= decay) {
        co_await NextFrame();
        LerpPosition += InertiaCurrentPotency;
        // May turn or stop the fling at a bound, which is why its speed is a member and not a
        // local.
        CheckCameraPosition();
        ResolveCurrentPage();
    }
}

void LevelsMenuScrollManager_Template::Pinch() {
    if (Animating && !PlayerCanSkipAnimation) return;
    if (Input::Touches().size() == 2) {
        const auto first = Input::Touches()[0], second = Input::Touches()[1];
        PlayerTakesOver();
        const float previous = Distance(first.position - first.delta, second.position - second.delta);
        const float closing = previous - Distance(first.position, second.position);
        // Fingers that close in enlarge the view: from 320 to 300 apart, at a zoom speed of 1,
        // adds 20 * 0.05 = 1.
        const float size = std::max(CameraSize() + closing * Zoom_Speed() * 0.05f, 0.1f);
        SetCameraSize(size < Min_Zoom() ? Min_Zoom() : std::min(size, Max_Zoom()));
        countDownFromPinch = 1;
    }
    CheckZoom();
    if (countDownFromPinch >= 0) countDownFromPinch -= Time::Delta();
}

}  // namespace zorvan
