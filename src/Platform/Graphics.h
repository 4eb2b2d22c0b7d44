#pragma once

#include <memory>
#include <span>

#include "Platform/Bitmap.h"

namespace zorvan::platform {

/// A rectangle of pixels, from the top left.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelBox&) const = default;
};

/// A corner of a triangle: pixels from the top left, a premultiplied colour, texture coordinates from the top left.
struct DrawVertex {
    float x, y;
    Rgba color;
    float u, v;

    bool operator==(const DrawVertex&) const = default;
};

/// Pixels held by the graphics device, sampled with linear filtering. It may outlive the device.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;

    /// Replaces the pixels whose top left corner is at (x, y).
    virtual void Write(int x, int y, const Bitmap& bitmap) = 0;
    /// Replaces them with `area` of `source`, on the device, without the pixels coming back. Only a texture made by
    /// `CreateCopyTarget` can take copies, and only of a texture that has been drawn; false when it could not.
    virtual bool Copy(const GpuTexture& source, PixelBox area, int x, int y) = 0;
};

/// Draws textured triangles with premultiplied alpha.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Its pixels are anything at all until they are written.
    virtual std::unique_ptr<GpuTexture> CreateTexture(int width, int height) = 0;
    /// One that can also take copies of other textures. It costs the device more to keep.
    virtual std::unique_ptr<GpuTexture> CreateCopyTarget(int width, int height) = 0;
    /// Starts a picture of this size, cleared to `background`.
    virtual void Begin(int width, int height, Rgba background) = 0;
    /// One draw call. Without a texture the triangles have their vertex colours; one must live until the picture is
    /// done.
    virtual void Draw(GpuTexture* texture, std::span<const DrawVertex> vertices, std::span<const int> indices,
                      PixelBox clip) = 0;
    /// What has been drawn since `Begin`.
    virtual Bitmap ReadPixels() = 0;
    /// Shows the picture.
    virtual void Present() = 0;
};

}  // namespace zorvan::platform
