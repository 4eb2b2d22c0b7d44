/*
 * Maps between world units and pixels for an upright view around the camera's object, and lists
 * the enabled main cameras in the order they were enabled.
 */
#include <vector>

#include "Engine/Input/Screen.h"
#include "Engine/UI/Canvas.h"

namespace zorvan {
namespace {
std::vector<Camera*> mainCameras;
}

Camera* Camera::Main() {
    return mainCameras.empty() ? nullptr : mainCameras.back();
}

void Camera::SetSize(float size) {
    // The view divides by the size, so zero and below are ignored.
    if (size > 0) Object().ChangeLook(size_, size);
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    return View().Inverse()(pixel);
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return View()(world);
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    return ScreenToWorld(viewport * Screen::Size());
}

Affine Camera::View() const {
    // At size 5, a screen 1000 pixels high shows 10 units of 100 pixels each.
    const float scale = Screen::Height() / (2 * size_);
    return {{scale, 0}, {0, scale}, Screen::Size() / 2 - GetRect().WorldPosition() * scale};
}

void Camera::OnEnable() {
    if (main_) mainCameras.push_back(this);
    Changes::Look();
}

void Camera::OnDisable() {
    std::erase(mainCameras, this);
    Changes::Look();
}

}  // namespace zorvan
