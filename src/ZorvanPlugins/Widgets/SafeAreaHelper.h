#pragma once

#include <array>
#include <vector>

#include "Engine/Input/Screen.h"
#include "Engine/Scene/Component.h"

namespace zorvan {

/// Sits on a canvas and anchors its "SafeArea" child to the part of the screen that no notch hides, and up to four
/// zones to the strips around it. The first helper watches the screen for all of them.
class SafeAreaHelper : public Component {
public:
    enum class SimDevice { None, iPhoneX };

    /// The phone whose notch is simulated in developer mode.
    static inline SimDevice Sim = SimDevice::None;
    /// Off a phone, only the resolution is watched. The window stands for a phone.
    static inline bool isMobilePlatform = true;
    static inline bool isLandscape = false;
    static inline Event<> onOrientationChange, onResolutionChange;

    /// By default the child named "SafeArea". All five are optional.
    Handle<SceneObject> safeAreaTransform;
    Handle<SceneObject> TopSafeZoneRT, BottomSafeZoneRT, LeftSafeZoneRT, RightSafeZoneRT;

    /// In pixels.
    static Box GetSafeArea();
    static bool IsSafeArea();
    /// Whether something is cut off at that edge.
    static bool IsBottomSafeArea() { return IsSafeArea() && GetSafeArea().min.y > 0; }
    static bool IsTopSafeArea() { return IsSafeArea() && GetSafeArea().max.y < Screen::Size().y; }
    static bool IsLeftSafeArea() { return IsSafeArea() && GetSafeArea().min.x > 0; }
    static bool IsRightSafeArea() { return IsSafeArea() && GetSafeArea().max.x < Screen::Size().x; }

    /// Size deltas: of the first helper's canvas, and of the first safe-area rectangle.
    static Vec2 GetCanvasSize();
    static Vec2 GetSafeAreaSize();

    void ApplySafeArea();

    void OnWake() override;
    void OnStart() override { ApplySafeArea(); }
    void OnFrame() override;
    void OnDestroy() override { std::erase(helpers, this); }

private:
    /// Fractions of the screen, upright and on its side.
    static constexpr std::array NSA_iPhoneX{Box{{0, 0.04187192f}, {1, 0.04187192f + 0.9039409f}},
                                            Box{{0.054187194f, 0.056f}, {0.054187194f + 0.89162564f, 1}}};

    static void CheckOrientation();
    static void CheckSafeArea();
    static void CheckResolution();

    static inline std::vector<Handle<SafeAreaHelper>> helpers;
    static inline bool screenChangeVarsInitialized = false;
    static inline ScreenOrientation lastOrientation = ScreenOrientation::Portrait;
    static inline Vec2 lastResolution;
    static inline Box lastSafeArea;
};

}  // namespace zorvan
