/*
 * Works out how the screen is held, and passes each new window size on to the canvases.
 */
#include "Engine/Input/Screen.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Canvas.h"
#include "Platform/Device.h"
#include "Platform/Window.h"

namespace zorvan {

float Screen::DotsPerInch() {
    return platform::device.window->DotsPerInch();
}

ScreenOrientation Screen::Orientation() {
    using enum ScreenOrientation;
    if (requestedOrientation != AutoRotation) return requestedOrientation;
    const auto [portrait, upsideDown, left, right] = allowedRotations;
    // With only landscape left allowed, a 540 by 960 window still counts as LandscapeLeft.
    if ((left || right) && (width_ > height_ || !(portrait || upsideDown)))
        return left ? LandscapeLeft : LandscapeRight;
    return upsideDown && !portrait ? PortraitUpsideDown : Portrait;
}

void Screen::Resize(int width, int height) {
    // At least 1, since `ToWorld` divides by a scale made from these.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    for (const auto& root : Scenes::Roots()) {
        for (Canvas* canvas : root->GetAllBelow<Canvas>(true)) canvas->Fit();
    }
    Changes::Layout();
}

}  // namespace zorvan
