// The free mode: how far the camera may go and how much it may show.

#include <algorithm>

#include "Engine/Input/Screen.h"
#include "Engine/Layout/Layout.h"
#include "Engine/UI/Canvas.h"
#include "Game/Map/Camera/LevelsMenuScrollManager.h"
#include "Game/Map/TileCanvas.h"

namespace zorvan {

float LevelsMenuScrollManager_Template::Min_Zoom() const {
    return IsLandscape() ? Min_Landscape_Zoom : Min_Portrait_Zoom;
}

float LevelsMenuScrollManager_Template::Max_Zoom() const {
    return IsLandscape() ? Max_Landscape_Zoom : Max_Portrait_Zoom;
}

float LevelsMenuScrollManager_Template::Zoom_Speed() const {
    return IsLandscape() ? Zoom_Speed_Landscape : Zoom_Speed_Portrait;
}

Box& LevelsMenuScrollManager_Template::bounds() {
    return IsLandscape() ? bounds_Landscape : bounds_Portrait;
}

// In a horizontal scroll this is the size last asked for, not the camera's own, which
// `SetCameraSize` stretches. Until one is set, the largest zoom stands in.
float LevelsMenuScrollManager_Template::CameraSize() {
    if (ScrollOrientation == LevelsMenuScrollOrientation::Vertical) return Handle(Camera::Main())->Size();
    if (!realOrt) realOrt = Max_Zoom();
    return *realOrt;
}

void LevelsMenuScrollManager_Template::SetCameraSize(float size) {
    if (ScrollOrientation == LevelsMenuScrollOrientation::Horizontal) {
        realOrt = size;
        const Vec2 screen = Screen::Size();
        // The factor is the long side over the short one: at 1920 by 1080, and at 1080 by 1920
        // too, 5 becomes about 8.9, while `CameraSize` still answers 5.
        size *= IsLandscape() ? screen.x / screen.y : screen.y / screen.x;
    }
    Handle(Camera::Main())->SetSize(size);
}

Box LevelsMenuScrollManager_Template::View() {
    const Handle camera(Camera::Main());
    return {camera->ViewportToWorld({0, 0}), camera->ViewportToWorld({1, 1})};
}

// Only the corner goes through the world transform. The extent is the size times the given scale:
// 10 by 20 at 0.5 reaches 5 by 10 from the corner.
Box LevelsMenuScrollManager_Template::GetWorldRect(const Rect& rt, Vec2 scale) {
    const Vec2 corner = rt.ToWorld()(rt.LocalBox().min);
    return {corner, corner + rt.Size() * scale};
}

// Sorts portrait pages from top to bottom and landscape pages from left to right, so that the
// first and last of the list are the ends of the map. Bounds are then set for the current
// orientation only, so a change of orientation needs another call.
void LevelsMenuScrollManager_Template::ReBound() {
    const auto place = [](const auto& page) { return page->GetRect().WorldPosition(); };
    std::ranges::stable_sort(TileCanvases_Portrait, {}, [&](const auto& page) { return -place(page).y; });
    std::ranges::stable_sort(TileCanvases_Landscape, {}, [&](const auto& page) { return place(page).x; });
    if (TileCanvases().empty()) return;
    CalculateBounds(TileCanvases().front()->GetRect(), TileCanvases().back()->GetRect());
    // The zoom comes first, because the size of the view decides how near to a side the camera may
    // stand.
    CheckZoom();
    CheckCameraPosition();
}

void LevelsMenuScrollManager_Template::CalculateBounds(const Rect& first, const Rect& end) {
    const bool horizontal = ScrollOrientation == LevelsMenuScrollOrientation::Horizontal;
    const Box head = GetWorldRect(first, first.Scale()), tail = GetWorldRect(end, end.Scale());
    // Sideways the first page holds the low corner. In a vertical scroll the first page is on top,
    // so the low corner comes from the last.
    Box& box = bounds() = horizontal ? Box{head.min, tail.max} : Box{tail.min, head.max};

    float Vec2::*across = horizontal ? &Vec2::y : &Vec2::x;
    if (horizontal != IsLandscape()) {
        // When the scroll runs along the screen's short side, the other axis is centred on zero: 1
        // to 7 becomes -3 to 3. The high side is set first, while the size can still be read from
        // both.
        box.max.*across = box.Size().*across / 2;
        box.min.*across = -(box.max.*across);
    }
    if (IsLandscape() ? Bounds_To_Landscape_Zoom : Bounds_To_Portrait_Zoom) WidenBoundsToMaxZoom(across);
}

// Zooms out for a moment to measure the widest view, then restores the size. Bounds of -3 to 3
// under a view of -4 to 4 become -4 to 4.
void LevelsMenuScrollManager_Template::WidenBoundsToMaxZoom(float Vec2::*across) {
    const float size = CameraSize();
    SetCameraSize(Max_Zoom());
    // Brings the layout up to date with the new size before the view is measured.
    Layout::Update();
    bounds().min.*across = std::min(bounds().min.*across, View().min.*across);
    bounds().max.*across = std::max(bounds().max.*across, View().max.*across);
    SetCameraSize(size);
}

bool LevelsMenuScrollManager_Template::CheckZoom() {
    if (IsFixed() || TileCanvases().empty()) return false;
    if (View().Width() <= bounds().Width() && View().Height() <= bounds().Height()) return false;
    SetCameraSize(Max_Zoom());
    return true;
}

void LevelsMenuScrollManager_Template::CheckCameraPosition() {
    if (IsFixed() || TileCanvases().empty()) return;
    // Lets rounding pass, so that a camera resting on its bound is not stopped again and again.
    constexpr float Slack = 0.01f;
    const Box view = View(), limit = bounds();
    const Vec2 half = view.Size() / 2;
    // With a bound at 0 and a view 6 wide, the centre stops at 3. The view is measured once, so if
    // it sticks out on both sides, the later check for the high side wins.
    if (view.min.x < limit.min.x - Slack) StopAtBound(&Vec2::x, &Vec2::y, limit.min.x + half.x);
    if (view.min.y < limit.min.y - Slack) StopAtBound(&Vec2::y, &Vec2::x, limit.min.y + half.y);
    if (view.max.x > limit.max.x + Slack) StopAtBound(&Vec2::x, &Vec2::y, limit.max.x - half.x);
    if (view.max.y > limit.max.y + Slack) StopAtBound(&Vec2::y, &Vec2::x, limit.max.y - half.y);
}

void LevelsMenuScrollManager_Template::StopAtBound(float Vec2::*axis, float Vec2::*other, float coordinate) {
    Vec2 position = GetRect().WorldPosition();
    // The target moves too, or the next step would pull the camera out again.
    position.*axis = LerpPosition.*axis = coordinate;
    GetRect().SetWorldPosition(position);

    // A fling that hits a side keeps its speed along the free axis.
    Vec2& fling = InertiaCurrentPotency;
    if (fling.Length() > 0.5f && std::abs(fling.*other) > 0.2f) {
        // A fling of 0.6 into the side and 0.3 along it goes on at 0.9 along it. A slower one just
        // loses the blocked part.
        fling.*other += std::copysign(fling.*axis, fling.*other);
    }
    fling.*axis = 0;
}

}  // namespace zorvan
