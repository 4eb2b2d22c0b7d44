// Which pages there are, which are shown, and the ways from one to another.

#include <algorithm>

#include "Game/Map/Camera/LevelsMenuScrollManager.h"
#include "Game/Map/TileCanvas.h"
#include "ZorvanPlugins/Resolution/ResolutionChecker.h"

namespace zorvan {

bool LevelsMenuScrollManager_Template::IsLandscape() {
    return ResolutionChecker::ScreenOrientation == Orientation::Landscape;
}

// The choice is made anew on each call, so after the screen turns the same index means a page of
// the other list.
PageList& LevelsMenuScrollManager_Template::TileCanvases() {
    return IsLandscape() ? TileCanvases_Landscape : TileCanvases_Portrait;
}

// Doubles as the range check for its callers: an index outside the list gives null instead of an
// access past the end.
TileCanvas* LevelsMenuScrollManager_Template::PageAt(int index) {
    return index >= 0 && index < std::ssize(TileCanvases()) ? TileCanvases()[index].Get() : nullptr;
}

// The upper limit comes first: an empty list gives -1 there, which the lower limit lifts to 0.
// PageAt(0) is then null, so a caller that uses the page has to rule out an empty list itself.
int LevelsMenuScrollManager_Template::ClampedPage(int index) {
    return std::max(std::min<int>(index, std::ssize(TileCanvases()) - 1), 0);
}

int LevelsMenuScrollManager_Template::WhereIsThisTile(int TileIndex) {
    for (int index = 0; index < std::ssize(TileCanvases()); ++index) {
        if (PageHasThisTile(TileIndex, index)) return index;
    }
    return -1;
}

bool LevelsMenuScrollManager_Template::PageHasThisTile(int TileIndex, int PageIndex) {
    return PageAt(PageIndex) && PageAt(PageIndex)->HasThisTile(TileIndex);
}

Vec2 LevelsMenuScrollManager_Template::EdgeOfPage(int page, float zoom, Vec2 side) {
    if (TileCanvases().empty()) return GetRect().WorldPosition();
    const Rect& rect = PageAt(ClampedPage(page))->GetRect();
    // The share of the page that the view leaves out. For the height, zoom 2.5 gives 1 - 2.5 / 5 =
    // 0.5. On a page ten units high the camera then stands 0.5 * 10 / 2 = 2.5 above the centre,
    // and its view reaches 2.5 further, just to the top. Zoom 5 gives 0, the centre.
    const Vec2 unseen{1 - zoom / (PAGE_WORLD_WIDTH / 2), 1 - zoom / (PAGE_HEIGHT_WIDTH / 2)};
    return rect.WorldPosition() + side * unseen * rect.Size() * rect.Scale() / 2;
}

void LevelsMenuScrollManager_Template::DisableEnableCanvases(int distance) {
    for (int index = 0; index < std::ssize(TileCanvases()); ++index) {
        TileCanvases()[index]->Object().SetActive(std::abs(index - currentPageIndex) <= distance);
    }
}

void LevelsMenuScrollManager_Template::ResolveCurrentPage() {
    const PageList& pages = TileCanvases();
    const auto isActive = [](const auto& page) { return page->Object().IsActive(); };
    const auto distance = [this](const auto& page) {
        return Distance(page->GetRect().WorldPosition(), GetRect().WorldPosition());
    };
    // The fixed mode takes the first page still active, so earlier steps must have left the right
    // one on; the free mode takes the page nearest to the camera. If nothing is found, the index
    // becomes -1.
    const auto found =
        IsFixed() ? std::ranges::find_if(pages, isActive) : std::ranges::min_element(pages, {}, distance);
    currentPageIndex = found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
    DisableEnableCanvases(IsFixed() ? 0 : 1);
}

void LevelsMenuScrollManager_Template::GoTo_Instant(int PageIndex, float customZoom) {
    if (TileCanvases().empty()) return;
    if (IsFixed()) return GoTo_Instant_Fixed(PageIndex, {this, &LevelsMenuScrollManager_Template::CheckButtons});
    GoTo_Instant(PageAt(ClampedPage(PageIndex))->GetRect().WorldPosition(), customZoom);
}

void LevelsMenuScrollManager_Template::GoTo_Animated(int PageIndex, float customZoom, float customSpeed,
                                                     PlayerCanSkipEnum playerCanSkipAnimation) {
    if (TileCanvases().empty()) return;
    // Zoom, speed and skipping count in the free mode only, and are dropped here.
    if (IsFixed()) return GoTo_Animated_Fixed(PageIndex);
    const Vec2 point = PageAt(ClampedPage(PageIndex))->GetRect().WorldPosition();
    GoTo_Animated(point, customZoom, customSpeed, playerCanSkipAnimation);
}

void LevelsMenuScrollManager_Template::GoToNextPage() {
    // Past the last page PageAt gives null, and the call does nothing.
    if (PageAt(currentPageIndex + 1)) GoTo_Animated(currentPageIndex + 1);
}

void LevelsMenuScrollManager_Template::GoToPreviousPage() {
    if (PageAt(currentPageIndex - 1)) GoTo_Animated(currentPageIndex - 1);
}

}  // namespace zorvan
