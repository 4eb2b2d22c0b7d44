// The camera's life cycle, and how it follows the shape of the screen.

#include "Engine/Input/Screen.h"
#include "Engine/Layout/Layout.h"
#include "Game/Map/Camera/LevelsMenuScrollManager.h"
#include "Game/Map/LevelsMenuManager.h"
#include "Game/Map/TileCanvas.h"
#include "Game/Touch/TouchManager.h"
#include "ZorvanPlugins/Resolution/ResolutionChecker.h"

namespace zorvan {
namespace {

void SetPagesActive(const PageList& pages, bool active) {
    for (const auto& page : pages) page->Object().SetActive(active);
}

}  // namespace

void LevelsMenuScrollManager_Template::OnWake() {
    using Self = LevelsMenuScrollManager_Template;
    // The first camera to wake stays the instance. The cast gives null for an object that is not a
    // LevelsMenuScrollManager.
    if (!_instance) _instance = dynamic_cast<LevelsMenuScrollManager*>(this);
    auto* map = LevelsMenuManager::i();
    if (!map) return;
    map->OnStartLevelsMenu_1_Orientation.Add(this, &Self::LevelsMenu_1_Orientation_Listener);
    map->OnStartLevelsMenu_4_ScrollManagerShouldStartNow.Add(this, &Self::LevelsMenu_4_ScrollManagerStart);
}

// Pages of both orientations are on while the map raises its steps for tiles and quests; step 4
// then settles which of them stay on.
void LevelsMenuScrollManager_Template::LevelsMenu_1_Orientation_Listener() {
    SetPagesActive(TileCanvases_Portrait, true);
    SetPagesActive(TileCanvases_Landscape, true);
}

void LevelsMenuScrollManager_Template::LevelsMenu_4_ScrollManagerStart() {
    using Self = LevelsMenuScrollManager_Template;
    if (!resolutionChecker) resolutionChecker = ResolutionChecker::i();
    if (!resolutionChecker) resolutionChecker = Object().GetOrAdd<ResolutionChecker>();
    ResolutionChecker::OnOrientationChanged.Add(this, &Self::OnOrientationChanged);
    // Called directly and not through OnOrientationChanged, so that NoOrientationChange cannot
    // block the first set-up.
    OrientationChangedListener(ResolutionChecker::ScreenOrientation);
    Layout::Update();
    if (StretchCanvasToScreen) {
        StretchCanvases();
        ResolutionChecker::OnAfterScreenModeChanged.Add(this, &Self::StretchCanvases);
        // A window also changes its shape without turning.
        ResolutionChecker::OnScreenResolutionChanged.Add(this, &Self::StretchCanvases);
    }
    if (IsFixed()) {
        if (Fixed_UseSwipe && TouchManager::i()) TouchManager::OnSwipeDetected.Add(this, &Self::OnSwipeDetected);
        InitializeFixedMode();
    } else {
        ReBound();
        SetDefaultPosition(ResolutionChecker::ScreenOrientation);
        SetDefaultZoom(ResolutionChecker::ScreenOrientation);
    }
    // Comes last because the free mode looks for the page nearest to the camera, so the default
    // position has to be set before.
    ResolveCurrentPage();
}

void LevelsMenuScrollManager_Template::OnDisable() {
    ResolutionChecker::OnOrientationChanged.RemoveAll(this);
    ResolutionChecker::OnAfterScreenModeChanged.RemoveAll(this);
    ResolutionChecker::OnScreenResolutionChanged.RemoveAll(this);
    TouchManager::OnSwipeDetected.RemoveAll(this);
}

void LevelsMenuScrollManager_Template::OnFrame() {
    if (IsFixed()) return;
    Pinch();
    Touch();
    LerpToPosition();
    LerpToZoom();
}

void LevelsMenuScrollManager_Template::StretchCanvases() {
    for (const auto& page : TileCanvases()) {
        const float height = page->GetRect().SizeDelta().y;
        // The height stays and the width takes the screen's shape: a page 2160 high on a 1080 by
        // 1920 screen becomes 1080 * 2160 / 1920 = 1215 wide. Only the list of the present
        // orientation is stretched.
        page->GetRect().SetSizeDelta({std::floor(Screen::Size().x * height / Screen::Size().y), height});
    }
    OnStretchFinished.Raise();
}

void LevelsMenuScrollManager_Template::ForceOrientationChanged() {
    OnOrientationChanged(ResolutionChecker::ScreenOrientation);
}

// A change that is ignored here is not remembered. ForceOrientationChanged can apply it later, but
// it passes through this same check, so the flag has to be cleared first.
void LevelsMenuScrollManager_Template::OnOrientationChanged(Orientation orientation) {
    if (!NoOrientationChange) OrientationChangedListener(orientation);
}

void LevelsMenuScrollManager_Template::OrientationChangedListener(Orientation orientation) {
    if (!Auto_Orientate) return;
    // A turn under way holds pages of the old list, so it is ended before they are switched off.
    FinishTurn();
    // The argument has to agree with ResolutionChecker::ScreenOrientation, because the clamping
    // and switching below take their list from there.
    const bool landscape = orientation == Orientation::Landscape;
    SetPagesActive(landscape ? TileCanvases_Portrait : TileCanvases_Landscape, false);
    // The two lists may differ in length: index 4 of five portrait pages becomes 2 if there are
    // three landscape ones.
    currentPageIndex = ClampedPage(currentPageIndex);
    DisableEnableCanvases(IsFixed() ? 0 : 1);
    if (IsFixed() && Fixed_UsePageButtons) CheckButtons();
    // The start worked out the bounds of its own orientation only; empty ones would pin the camera.
    if (!IsFixed() && bounds().IsEmpty() && bounds_Portrait != bounds_Landscape) {
        // The stretch at the start covered the other orientation's list, so these pages get their
        // width before the bounds are worked out.
        if (StretchCanvasToScreen) StretchCanvases();
        ReBound();
    }
    if (OverlayCanvas_Landscape) OverlayCanvas_Landscape->SetActive(landscape);
    if (OverlayCanvas_Portrait) OverlayCanvas_Portrait->SetActive(!landscape);
}

}  // namespace zorvan
