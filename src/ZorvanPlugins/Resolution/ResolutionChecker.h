#pragma once

#include "Engine/Input/Screen.h"
#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/Resolution/Orientation.h"

namespace zorvan {

/// Watches the screen's size and tells the game when it, or the mode that follows from it, changes. Scenes that care
/// carry one; only the first reports.
class ResolutionChecker : public SingletonNonPersistant<ResolutionChecker> {
public:
    /// The current mode. It stays the default one while the phone's auto-rotation is off.
    static inline Orientation ScreenOrientation = Orientation::Portrait;
    static inline Orientation defaultOrientation = Orientation::Portrait;
    static inline bool DeviceAutoRotate = false;

    static inline Event<> OnScreenResolutionChanged;
    /// Layouts change in the first; the second comes when they have their final sizes.
    static inline Event<Orientation> OnOrientationChanged, OnAfterScreenModeChanged;

    /// No report on waking.
    bool AvoidFirstCheck = false;

    static void InitializeResChecker(Orientation default_Orientation);
    /// The phone's "accelerometer_rotation" setting.
    static bool DeviceAutoRotationIsOn();
    static void UnlockScreenRotation();
    static void LockScreenRotation();

    /// Reports a new size, and a new mode if there is one.
    void Fire();
    void UpdateScreenMode(bool first = false);
    void StopChecker() { ScreenCheckerRoutine.Stop(); }

    void OnWake() override;
    void OnEnable() override;

private:
    Routine Watch();

    /// The rotations that were allowed when the module started.
    static inline AllowedRotations initial_autorotate;

    RoutineHandle ScreenCheckerRoutine;
};

}  // namespace zorvan
