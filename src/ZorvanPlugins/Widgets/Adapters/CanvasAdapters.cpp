/*
 * Fits canvases and rectangles to the screen once, at the moment they are enabled, and registers
 * the camera manager as it wakes.
 */
#include "ZorvanPlugins/Widgets/Adapters/CanvasAdapters.h"

#include "Engine/Input/Screen.h"
#include "Engine/UI/Canvas.h"

namespace zorvan {

void CanvasRescaler::OnEnable() {
    Canvas* canvas = Object().Get<Canvas>();
    if (!canvas || canvas->Space() != CanvasSpace::ConstantPixelSize) return;
    const Vec2 screen = Screen::Size();
    const float side = isVertical ? screen.y : screen.x, otherSide = isVertical ? screen.x : screen.y;
    // The longer side is measured against the reference's y, the shorter or an equal one as the
    // comparison falls: upright at 1080 by 1920, isVertical takes 1920 and divides it by y.
    canvas->SetScaleFactor(side / (side < otherSide ? Screen::ReferenceSize.x : Screen::ReferenceSize.y));
}

void CanvasChecker::OnEnable() {
    const Vec2 size = GetRect().Size(), screen = Screen::Size();
    // Compares the shapes by cross-multiplying, which needs no division. On a 1500 by 1000 screen,
    // a rectangle of 2000 by 1000 becomes 1500 by 1000.
    if (size.y * screen.x < screen.y * size.x && screen.y > 0)
        GetRect().SetSize({size.y * screen.x / screen.y, size.y});
}

void CameraManager::OnWake() {
    Object().KeepAcrossScenes();
    instance = this;
}

}  // namespace zorvan
