#pragma once

#include <optional>
#include <vector>

#include "Game/Map/Camera/ScrollSettings.h"
#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/Resolution/Orientation.h"

namespace zorvan {

class LevelsMenuScrollManager;
enum class Swipe;

/// Sits on the map's camera and shows the pages that are laid out for the screen's orientation: one at a time, turned
/// by swipes and buttons, or all in one plane over which the player drags and zooms.
class LevelsMenuScrollManager_Template : public Component,
                                         public HasInstance<LevelsMenuScrollManager>,
                                         public ScrollSettings {
public:
    enum class PlayerCanSkipEnum { Default = 2, No = 0, Yes = 1 };
    /// Zoom arguments with a meaning of their own.
    static constexpr float ToMaxZoom = -1, ToMinZoom = -2, KeepZoom = -3;
    static constexpr float PAGE_WORLD_WIDTH = 160.0f / 9, PAGE_HEIGHT_WIDTH = 10;

    /// Changes only at the end of a page turn.
    int currentPageIndex = 0;
    /// A page is turning, or the camera is gliding.
    bool Animating = false;
    bool NoOrientationChange = false;
    Event<int> OnPageChanged;
    Event<> OnStretchFinished;
    /// For a scene with camera moves of its own. The camera itself does not use them.
    Event<> OnGoToCustomAnimationStart;
    Handle<SceneObject> OnGoToCustomAnimationStart_TargetGO;

    /// These follow the screen's orientation.
    PageList& TileCanvases();
    float Min_Zoom() const;
    float Max_Zoom() const;
    float Zoom_Speed() const;
    Box& bounds();
    /// Null for an empty list.
    TileCanvas* currentPage() { return PageAt(currentPageIndex); }
    /// The index of the page, or -1.
    int WhereIsThisTile(int TileIndex);
    bool PageHasThisTile(int TileIndex, int PageIndex);

    void GoTo_Instant(int PageIndex, float customZoom = KeepZoom);
    /// A negative speed is the default one.
    void GoTo_Animated(int PageIndex, float customZoom = KeepZoom, float customSpeed = -1,
                       PlayerCanSkipEnum playerCanSkipAnimation = PlayerCanSkipEnum::Default);
    /// These two are for the free mode only.
    void GoTo_Instant(Vec2 CustomPoint, float customZoom = KeepZoom);
    void GoTo_Animated(Vec2 CustomPoint, float customZoom = KeepZoom, float customSpeed = -1,
                       PlayerCanSkipEnum playerCanSkipAnimation = PlayerCanSkipEnum::Default);
    virtual void GoToNextPage();
    virtual void GoToPreviousPage();
    virtual void ForceOrientationChanged();

    /// Half the view's height; on a horizontal map it is kept apart from the camera's own size.
    float CameraSize();
    void SetCameraSize(float size);
    static Box GetWorldRect(const Rect& rt, Vec2 scale);
    /// Where the camera shows an edge of a page at this zoom.
    Vec2 TopPositionOfCanvasForCamera(int page, float zoom) { return EdgeOfPage(page, zoom, {0, 1}); }
    Vec2 BottomPositionOfCanvasForCamera(int page, float zoom) { return EdgeOfPage(page, zoom, {0, -1}); }
    Vec2 LeftPositionOfCanvasForCamera(int page, float zoom) { return EdgeOfPage(page, zoom, {-1, 0}); }
    Vec2 RightPositionOfCanvasForCamera(int page, float zoom) { return EdgeOfPage(page, zoom, {1, 0}); }

    void OnWake() override;
    void OnDisable() override;
    void OnFrame() override;

protected:
    virtual void LevelsMenu_1_Orientation_Listener();
    virtual void LevelsMenu_4_ScrollManagerStart();
    virtual void OnOrientationChanged(Orientation orientation);
    virtual void OrientationChangedListener(Orientation orientation);
    virtual void BeginDrag(Vec2 mousePos);
    virtual void Drag(Vec2 mousePos);
    virtual void EndDrag(Vec2 mousePos);
    virtual void CheckCameraPosition();
    /// True when the view was larger than the bounds.
    virtual bool CheckZoom();
    virtual void Pinch();
    virtual void Touch();
    virtual void ReBound();
    virtual void SetDefaultPosition(Orientation orientation);
    virtual void SetDefaultZoom(Orientation) {}

    bool IsFixed() const { return Mode == ScrollManagerScrollModeEnum::Fixed; }

private:
    /// A page turn under way. The later of its two pages is the one that slides.
    struct Turn {
        Handle<TileCanvas> leaving, sliding;
        int target;
        Action callback;
        RoutineHandle routine;
    };

    static bool IsLandscape();
    TileCanvas* PageAt(int index);
    int ClampedPage(int index);
    Vec2 EdgeOfPage(int page, float zoom, Vec2 side);
    void StretchCanvases();
    /// Leaves active only the pages within `distance` of the current one.
    void DisableEnableCanvases(int distance);
    void ResolveCurrentPage();

    void InitializeFixedMode();
    void CheckButtons();
    void OnSwipeDetected(Swipe direction, Vec2 velocity);
    void GoTo_Instant_Fixed(int PageIndex, const Action& callback);
    void GoTo_Animated_Fixed(int PageIndex);
    void GoTo_Animated_Fixed_PageTurns_Right(int PageIndex, Action callback);
    Routine Slide(Vec2 from, Vec2 to);
    void FinishTurn();

    static Box View();
    static Vec2 mousepos();
    /// False while a glide that the player may not skip is running. One that may be skipped ends here.
    bool PlayerTakesOver();
    Routine _Inertia(Vec2 potency);
    void StopAtBound(float Vec2::*axis, float Vec2::*other, float coordinate);
    void CalculateBounds(const Rect& first, const Rect& end);
    void WidenBoundsToMaxZoom(float Vec2::*across);
    float ResolveZoom(float customZoom) const;
    void LerpToPosition();
    void LerpToZoom();

    std::optional<Turn> turn_;
    std::optional<float> realOrt;
    Box bounds_Portrait, bounds_Landscape;
    Vec2 LastMousePos, OriginalMousePos, InertiaCurrentPotency, LerpPosition;
    bool isDragging = false, draggin = false, PlayerCanSkipAnimation = false, AnimatingZoom = false;
    float countDownFromPinch = 0, Animating_Current_Speed = 0, LerpZoom = 0, AnimatingZoomSign = 0;
    RoutineHandle inertiaCo;
};

/// Opens on the page that the player has reached, and turns no page behind a panel or a pop-up.
class LevelsMenuScrollManager : public LevelsMenuScrollManager_Template {
public:
    /// Lets one step forward through while `NoOrientationChange` is set.
    bool forceNextPage = false;

    void GoToNextPage() override;
    void GoToPreviousPage() override;
    /// In the world, on the first active page.
    Vec2 MoneyPosition();

    void OnWake() override;
    void OnDisable() override;

private:
    void GoToInitialPage();
};

}  // namespace zorvan
