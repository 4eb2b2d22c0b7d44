// The free mode: the camera's way to its target.

#include "Engine/Input/Input.h"
#include "Game/Map/Camera/LevelsMenuScrollManager.h"
#include "ZorvanPlugins/BasicTools/Trace.h"

namespace zorvan {

void LevelsMenuScrollManager_Template::SetDefaultPosition(Orientation) {
    if (UseLerp) LerpPosition = GetRect().WorldPosition();
}

// Two marker values stand for the limits, and others pass unchanged. The callers leave the size
// alone when the result is not above 0.
float LevelsMenuScrollManager_Template::ResolveZoom(float customZoom) const {
    if (Approximately(customZoom, ToMaxZoom)) return Max_Zoom();
    return Approximately(customZoom, ToMinZoom) ? Min_Zoom() : customZoom;
}

void LevelsMenuScrollManager_Template::GoTo_Instant(Vec2 CustomPoint, float customZoom) {
    if (IsFixed()) {
        return Trace::LogWarning(
            "ScrollManager: Has llamado a la versión de Vector3 de 'GoTo_Instant', Esto no es posible en el Modo "
            "'Fixed'");
    }
    // Place and target change together, so that later steps have no way left to go.
    GetRect().SetWorldPosition(LerpPosition = CustomPoint);
    AnimatingZoom = Animating = false;
    if (const float zoom = ResolveZoom(customZoom); zoom > 0) SetCameraSize(zoom);
    // The camera is on its target already, so no step of a move will come to show the page there.
    ResolveCurrentPage();
}

void LevelsMenuScrollManager_Template::GoTo_Animated(Vec2 CustomPoint, float customZoom, float customSpeed,
                                                     PlayerCanSkipEnum playerCanSkipAnimation) {
    if (IsFixed()) {
        return Trace::LogWarning(
            "ScrolManager: Fixed Mode cannot use GoTo_Animated(Vector3 CustomPoint), Use GoTo_Animated(int PageIndex)");
    }
    const bool byDefault = playerCanSkipAnimation == PlayerCanSkipEnum::Default;
    PlayerCanSkipAnimation = byDefault ? Can_Skip_Animation_Default : playerCanSkipAnimation == PlayerCanSkipEnum::Yes;
    // A negative speed asks for the default. Zero is taken as given.
    Animating_Current_Speed = customSpeed < 0 ? Animating_Default_Speed : customSpeed;
    LerpPosition = CustomPoint;
    Animating = true;
    if (const float zoom = ResolveZoom(customZoom); zoom > 0) {
        LerpZoom = zoom;
        // Remembers on which side the target lies, so that `LerpToZoom` can tell when it is
        // reached or passed.
        AnimatingZoomSign = zoom >= CameraSize() ? 1 : -1;
        AnimatingZoom = true;
    }
    Trace::Log("Animating");
}

// Moves the camera one step: by a share of the remaining way in an animated move or with
// `UseLerp`, otherwise straight to the target.
void LevelsMenuScrollManager_Template::LerpToPosition() {
    const Vec2 position = GetRect().WorldPosition();
    float share = 1;
    if (Animating) {
        const float distance = Distance(position, LerpPosition);
        // A share of a shrinking distance never quite arrives, so the last bit is a jump that ends
        // the move.
        if (distance <= 0.1f) {
            GetRect().SetWorldPosition(LerpPosition);
            Input::Reset();
            Animating = false;
            return;
        }
        // At speed 2 and a frame of 0.02 seconds the share is 0.08. Within 0.5 of the target it
        // triples to 0.24, or the end would crawl.
        share = 2 * Animating_Current_Speed * (distance < 0.5f ? 3 : 1) * Time::Delta();
    } else if (UseLerp) {
        if (Approximately(position.x, LerpPosition.x) && Approximately(position.y, LerpPosition.y)) return;
        share = LerpSpeed * 10 * Time::Delta();
    }
    GetRect().SetWorldPosition(Lerp(position, LerpPosition, share));
    // This can also pull the target back to the bound, so a move towards a point outside still
    // comes to an end.
    CheckCameraPosition();
    ResolveCurrentPage();
}

void LevelsMenuScrollManager_Template::LerpToZoom() {
    // From 5 to 8 the sign is 1: at 6 the product is 2 and the zoom goes on, at 8 it is 0 and it
    // stops. It has its own flag, so it may outlast the move.
    AnimatingZoom = AnimatingZoom && (LerpZoom - CameraSize()) * AnimatingZoomSign > 0;
    if (AnimatingZoom) SetCameraSize(Lerp(CameraSize(), LerpZoom, Animating_Current_Speed * 3 * Time::Delta()));
}

}  // namespace zorvan
