#include "ZorvanPlugins/Widgets/SafeAreaHelper.h"

#include <fmt/core.h>

#include "Engine/Core/Enum.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Platform/Device.h"

namespace zorvan {
namespace {

std::string Described(Vec2 point) {
    return fmt::format("({}, {})", point.x, point.y);
}

std::string Described(const Box& box) {
    return fmt::format("(x:{}, y:{}, width:{}, height:{})", box.min.x, box.min.y, box.Width(), box.Height());
}

void LogScreenChange(std::string_view what, std::string_view from, std::string_view to) {
    Log::Info(fmt::format("{} changed from {} to {} at {:.2f}", what, from, to, Time::Game()));
}

void LogFitting(const Box& area, Vec2 min, Vec2 max) {
    Log::Info(fmt::format(
        "ApplySafeArea:\n Screen.orientation: {}\n Screen.safeArea.position: {}\n Screen.safeArea.size: {}\n"
        " Screen.width / height: ({}, {})\n canvas.pixelRect.size: {}\n anchorMin: {}\n anchorMax: {}",
        EnumName(Screen::Orientation()), Described(area.min), Described(area.Size()), Screen::Width(), Screen::Height(),
        Described(Screen::Size()), Described(min), Described(max)));
}

void AnchorZone(const Handle<SceneObject>& zone, Vec2 min, Vec2 max) {
    if (zone) zone->rect.SetAnchors(min, max);
}

}  // namespace

Box SafeAreaHelper::GetSafeArea() {
    if (!platform::device.facts.developer || Sim != SimDevice::iPhoneX) return Screen::SafeArea();
    const Box& fractions = NSA_iPhoneX[Screen::Width() < Screen::Height() ? 0 : 1];
    return {fractions.min * Screen::Size(), fractions.max * Screen::Size()};
}

bool SafeAreaHelper::IsSafeArea() {
    const Box area = GetSafeArea();
    return !Approximately(area.min.Length(), 0) || !Approximately(area.Width(), 1) || !Approximately(area.Height(), 1);
}

Vec2 SafeAreaHelper::GetCanvasSize() {
    return helpers.empty() ? Vec2{} : helpers.front()->GetRect().SizeDelta();
}

Vec2 SafeAreaHelper::GetSafeAreaSize() {
    for (const auto& helper : helpers) {
        if (helper->safeAreaTransform) return helper->safeAreaTransform->rect.SizeDelta();
    }
    return GetCanvasSize();
}

void SafeAreaHelper::ApplySafeArea() {
    const Vec2 screen = Screen::Size();
    if (!IsSafeArea() || screen.x <= 0 || screen.y <= 0) return;
    const Box area = GetSafeArea();
    const Vec2 min{area.min.x / screen.x, area.min.y / screen.y}, max{area.max.x / screen.x, area.max.y / screen.y};
    AnchorZone(safeAreaTransform, min, max);
    if (safeAreaTransform) LogFitting(area, min, max);
    AnchorZone(TopSafeZoneRT, {min.x, max.y}, {max.x, 1});
    AnchorZone(BottomSafeZoneRT, {min.x, 0}, {max.x, min.y});
    AnchorZone(LeftSafeZoneRT, {0, min.y}, {min.x, max.y});
    AnchorZone(RightSafeZoneRT, {max.x, min.y}, {1, max.y});
}

void SafeAreaHelper::OnWake() {
    helpers.emplace_back(this);
    if (!safeAreaTransform) safeAreaTransform = Object().FindChild("SafeArea");
    if (std::exchange(screenChangeVarsInitialized, true)) return;
    lastOrientation = Screen::Orientation();
    lastResolution = Screen::Size();
    lastSafeArea = GetSafeArea();
}

void SafeAreaHelper::OnFrame() {
    // A closed pop-up's helper can head the list, and must not leave the screen unwatched.
    if (*std::ranges::find_if(helpers, [](const auto& helper) { return helper->IsLive(); }) != this) return;
    if (!isMobilePlatform) return CheckResolution();
    CheckOrientation();
    CheckSafeArea();
}

void SafeAreaHelper::CheckOrientation() {
    const ScreenOrientation orientation = Screen::Orientation();
    if (orientation == lastOrientation) return;
    LogScreenChange("Orientation", EnumName(lastOrientation), EnumName(orientation));
    lastOrientation = orientation;
    lastResolution = Screen::Size();
    isLandscape = orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
    onOrientationChange.Raise();
}

void SafeAreaHelper::CheckSafeArea() {
    const Box area = GetSafeArea();
    if (area == lastSafeArea) return;
    LogScreenChange("Safe Area", Described(lastSafeArea), Described(area));
    lastSafeArea = area;
    for (const auto& helper : helpers) helper->ApplySafeArea();
}

void SafeAreaHelper::CheckResolution() {
    if (Screen::Size() == lastResolution) return;
    LogScreenChange("Resolution", Described(lastResolution), Described(Screen::Size()));
    lastResolution = Screen::Size();
    isLandscape = Screen::Width() > Screen::Height();
    onResolutionChange.Raise();
}

}  // namespace zorvan
