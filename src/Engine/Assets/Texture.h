#pragma once

#include <memory>

#include "Engine/Core/Math.h"
#include "Platform/Graphics.h"

namespace zorvan {

/// Where a texture is on the graphics device.
struct TextureView {
    platform::GpuTexture* pixels = nullptr;
    /// The part of `pixels` that the texture's coordinates span.
    Box window{{0, 0}, {1, 1}};
};

/// Pixels that sprites are cut from. Nothing reaches the graphics device before it is first drawn.
class Texture {
public:
    virtual ~Texture() = default;

    /// In pixels at full size.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// What to draw with when a pixel of the texture covers `magnification` pixels of the screen; or no pixels.
    virtual TextureView ForDrawing(float magnification) = 0;
};

/// A texture that is filled at run time.
class MemoryTexture : public Texture {
public:
    /// Transparent at first.
    MemoryTexture(int width, int height);

    /// Replaces the pixels whose top left corner is at (x, y).
    void Write(int x, int y, const platform::Bitmap& bitmap);

    int Width() const override { return bitmap_.width; }
    int Height() const override { return bitmap_.height; }
    TextureView ForDrawing(float magnification) override;

private:
    platform::Bitmap bitmap_;
    std::unique_ptr<platform::GpuTexture> uploaded_;
};

}  // namespace zorvan
