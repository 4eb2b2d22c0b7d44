#pragma once

#include <memory>

#include "Platform/Graphics.h"

namespace zorvan {

/// Pixels that sprites are cut from. Nothing reaches the graphics device before it is first drawn.
class Texture {
public:
    virtual ~Texture() = default;

    /// In pixels at full size.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// What to draw with when a pixel of the texture covers `magnification` pixels of the screen; null for nothing.
    virtual platform::GpuTexture* ForDrawing(float magnification) = 0;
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
    platform::GpuTexture* ForDrawing(float magnification) override;

private:
    platform::Bitmap bitmap_;
    std::unique_ptr<platform::GpuTexture> uploaded_;
};

/// A copy of `bitmap` on the graphics device.
std::unique_ptr<platform::GpuTexture> Upload(const platform::Bitmap& bitmap);

}  // namespace zorvan
