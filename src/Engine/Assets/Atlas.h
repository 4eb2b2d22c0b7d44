#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/Assets/Texture.h"

namespace zorvan {

/// A baked sheet of sprites. Its pixels come in two sizes, each on the graphics device only while it is in use.
class Atlas : public Texture {
public:
    Atlas(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}

    /// None for an atlas that is missing or malformed.
    static const std::vector<Sprite>& SpritesOf(std::string_view name);
    /// Frees the pixels that have not been drawn for this long.
    static void DropPixels(double idleSeconds);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    platform::GpuTexture* ForDrawing(float magnification) override;

private:
    struct Pixels {
        /// Null also after a load that failed, which is not tried again.
        std::unique_ptr<platform::GpuTexture> texture;
        bool requested = false;
        double lastDrawn = 0;
    };

    std::string name_;
    int width_, height_;
    /// At full and at half size.
    std::array<Pixels, 2> sizes_;
};

}  // namespace zorvan
