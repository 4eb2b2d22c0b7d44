#pragma once

#include "Engine/Core/Math.h"

namespace zorvan {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The orientations that the phone may turn to by itself.
struct AllowedRotations {
    bool portrait = true, portraitUpsideDown = true, landscapeLeft = true, landscapeRight = true;
};

/// The screen, in pixels from the bottom left.
class Screen {
public:
    /// Layouts are made for this size in canvas units. At any shape of the screen it fits, centred.
    static constexpr Vec2 ReferenceSize{1080, 1920};
    /// The reference height is 10 units of the world, whose origin is in the middle of the screen.
    static constexpr float UnitsPerWorldUnit = 192;

    static int Width() { return width_; }
    static int Height() { return height_; }
    static Vec2 Size() { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    static float DotsPerInch();
    /// The part that no notch or system bar hides: on the desktop, all of it.
    static Box SafeArea() { return {{}, Size()}; }

    /// Pixels to a canvas unit when the reference size just fits.
    static float FitScale() { return std::min(width_ / ReferenceSize.x, height_ / ReferenceSize.y); }
    /// Between pixels and the world as screen canvases see it, whatever the camera does.
    static Vec2 ToWorld(Vec2 pixel) { return (pixel - Size() / 2) / (FitScale() * UnitsPerWorldUnit); }
    static Vec2 FromWorld(Vec2 world) { return world * (FitScale() * UnitsPerWorldUnit) + Size() / 2; }

    /// How the phone is held: a wide window is a landscape phone, as far as the two wishes below allow.
    static ScreenOrientation Orientation();
    static inline ScreenOrientation requestedOrientation = ScreenOrientation::AutoRotation;
    static inline AllowedRotations allowedRotations;

    /// The engine calls this; every canvas has its new size when it returns.
    static void Resize(int width, int height);

private:
    static inline int width_ = 540, height_ = 960;
};

}  // namespace zorvan
