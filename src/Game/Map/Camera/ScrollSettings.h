#pragma once

#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"

namespace zorvan {

class ResolutionChecker;
class SceneObject;
class TButton;
class TileCanvas;

using PageList = std::vector<Handle<TileCanvas>>;

enum class ScrollManagerScrollModeEnum { Fixed, FreeScrollBETA };
enum class ScrollManagerFixedAnimations { Instant, PageTurns_Right };
/// The direction in which a freely scrolled map extends.
enum class LevelsMenuScrollOrientation { Vertical, Horizontal };

/// What a scene tells the map's camera.
struct ScrollSettings {
    /// A page is ten world units high. It turns by exactly the screen's width when its rectangle has this height.
    static constexpr float PortraitPageHeight = 2160, LandscapePageHeight = 1080;

    ScrollManagerScrollModeEnum Mode = ScrollManagerScrollModeEnum::Fixed;
    ScrollManagerFixedAnimations FixedAnimation = ScrollManagerFixedAnimations::PageTurns_Right;
    /// The seconds of one turn.
    float Fixed_PageTurnSpeed = 1;
    bool Fixed_UseSwipe = true, Fixed_UsePageButtons = true;
    /// The buttons and the overlays are optional.
    Handle<TButton> PreviousPageButton_Portrait, NextPageButton_Portrait;
    Handle<TButton> PreviousPageButton_Landscape, NextPageButton_Landscape;
    bool Auto_Orientate = true, StretchCanvasToScreen = true;
    PageList TileCanvases_Portrait, TileCanvases_Landscape;
    Handle<SceneObject> OverlayCanvas_Portrait, OverlayCanvas_Landscape;
    LevelsMenuScrollOrientation ScrollOrientation = LevelsMenuScrollOrientation::Vertical;
    /// Found, or added, when it is left unset.
    Handle<ResolutionChecker> resolutionChecker;

    /// A zoom is a camera size, so the greatest one shows the most.
    float Max_Portrait_Zoom = 0, Min_Portrait_Zoom = 0, Zoom_Speed_Portrait = 0.5f;
    float Max_Landscape_Zoom = 0, Min_Landscape_Zoom = 0, Zoom_Speed_Landscape = 0.5f;
    /// The bounds are widened to what the greatest zoom shows.
    bool Bounds_To_Portrait_Zoom = false, Bounds_To_Landscape_Zoom = false;

    /// The threshold and the maximum are in world units a frame.
    bool Inertia = true;
    float InertiaLifetime = 0.5f, InertiaThreshold = 1, MaximunInertia = 2;
    bool UseLerp = true;
    float LerpSpeed = 1;
    float Animating_Default_Speed = 5;
    bool Can_Skip_Animation_Default = false;
};

/// Describes a move of the camera: from one page to another, or to a point and a zoom.
struct ScrollManager_CustomAnimationParameters {
    ScrollManager_CustomAnimationParameters(PageList list, int to, int from)
        : MoveToPage(true), ListOfPages(std::move(list)), IndexToGoTo(to), IndexToGoFrom(from) {}
    ScrollManager_CustomAnimationParameters(PageList list, Vec2 customPosition, float targetZoom)
        : MoveToPosition(customPosition), TargetZoom(targetZoom), ListOfPages(std::move(list)) {}

    bool MoveToPage = false;
    Vec2 MoveToPosition;
    float TargetZoom = 0;
    PageList ListOfPages;
    int IndexToGoTo = 0, IndexToGoFrom = 0;
};

}  // namespace zorvan
