/*
 * Polls the screen size each frame and turns a change into events, first for the size and then, if
 * it differs, for the orientation. InitializeResChecker has to run first, as it fills the static
 * state that the rotation and mode functions share. With the phone's auto-rotation on, the mode
 * follows the shape of the screen; with it off, it is the default orientation.
 */
#include "ZorvanPlugins/Resolution/ResolutionChecker.h"

#include "Engine/Core/Enum.h"
#include "Engine/Layout/Layout.h"
#include "Platform/Device.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Events/DeviceEvents.h"

namespace zorvan {
namespace {

void AllowOnly(Orientation mode) {
    const bool upright = mode == Orientation::Portrait;
    // The first two flags are the upright rotations and the last two the sideways ones, so
    // Portrait gives {true, true, false, false}.
    Screen::allowedRotations = {upright, upright, !upright, !upright};
}

Orientation ShapeOfScreen() {
    // A square screen counts as landscape.
    return Screen::Width() >= Screen::Height() ? Orientation::Landscape : Orientation::Portrait;
}

}  // namespace

void ResolutionChecker::InitializeResChecker(Orientation default_Orientation) {
    // The allowed rotations must be saved before UnlockScreenRotation, which may overwrite them.
    // DeviceAutoRotate must also be set by then, because it chooses the branch there.
    initial_autorotate = Screen::allowedRotations;
    defaultOrientation = default_Orientation;
    DeviceAutoRotate = DeviceAutoRotationIsOn();
    UnlockScreenRotation();
    Screen::requestedOrientation = zorvan::ScreenOrientation::AutoRotation;
}

bool ResolutionChecker::DeviceAutoRotationIsOn() {
    return platform::device.facts.autoRotate;
}

void ResolutionChecker::UnlockScreenRotation() {
    if (!DeviceAutoRotate) return AllowOnly(defaultOrientation);
    Screen::allowedRotations = initial_autorotate;
}

void ResolutionChecker::LockScreenRotation() {
    if (!DeviceAutoRotate) return AllowOnly(Orientation::Portrait);
    AllowOnly(ShapeOfScreen() == Orientation::Portrait ? defaultOrientation : Orientation::Landscape);
}

void ResolutionChecker::Fire() {
    if (i() != this) return;
    Trace::Log("Cambio de Resolución detectado...");
    Trace::Log("Lanzando OnScreenResolutionChanged");
    OnScreenResolutionChanged.Raise();
    GEvent_Resolution_ScreenResolutionChanged().FireEvent("ResolutionChecker: Screen Resolution Changed ");
    UpdateScreenMode();
}

void ResolutionChecker::UpdateScreenMode(bool) {
    Trace::Log("...comprobando Orientación");
    const Orientation mode = DeviceAutoRotate ? ShapeOfScreen() : defaultOrientation;
    // The new mode is stored before anyone is told, so listeners that read ScreenOrientation
    // already see it.
    if (std::exchange(ScreenOrientation, mode) == mode) return Trace::Log("No Ocurrió cambio de Orientación");
    Trace::Log("Se cambio la Orientación");
    Trace::Log("Lanzando OnScreenModeChanged");
    const std::string change = "Screen Orientation Changed to " + std::string(EnumName(mode));
    GEvent_Resolution_OrientationChanged{.NewOrientation = mode}.FireEvent("ResolutionChecker: " + change);
    OnOrientationChanged.Raise(mode);
    // This must stay between the two rounds of events: listeners of the first change their
    // layouts, and those of the second rely on the final sizes.
    Layout::Update();
    Trace::Log("Lanzando OnAfterScreenModeChanged");
    GEvent_Resolution_OrientationChanged_After{.NewOrientation = mode}.FireEvent("ResolutionChecker: (after) " +
                                                                                 change);
    OnAfterScreenModeChanged.Raise(mode);
}

void ResolutionChecker::OnWake() {
    SingletonNonPersistant::OnWake();
    // The base class wakes first, since Fire does nothing unless i() is this object.
    if (!AvoidFirstCheck) Fire();
}

void ResolutionChecker::OnEnable() {
    ScreenCheckerRoutine = Start(Watch());
}

Routine ResolutionChecker::Watch() {
    for (Vec2 resCheck = Screen::Size();;) {
        co_await NextFrame();
        if (std::exchange(resCheck, Screen::Size()) != Screen::Size()) Fire();
    }
}

}  // namespace zorvan
