#pragma once

#include <optional>
#include <vector>

#include "Platform/Desktop/Display/SdlVideo.h"
#include "Platform/Graphics.h"

namespace zorvan::platform {

SDL_BlendMode PremultipliedBlend();

/// Draws through SDL's renderer. Texture pixels reach the device when they are first drawn.
class SdlGraphics : public Graphics {
public:
    explicit SdlGraphics(std::shared_ptr<SdlVideo> video) : video_(std::move(video)) {}

    std::unique_ptr<GpuTexture> CreateTexture(int width, int height) override;
    std::unique_ptr<GpuTexture> CreateCopyTarget(int width, int height) override;
    void Begin(int width, int height, Rgba background) override;
    void Draw(GpuTexture* texture, std::span<const DrawVertex> vertices, std::span<const int> indices,
              PixelBox clip) override;
    Bitmap ReadPixels() override;
    void Present() override;

protected:
    /// Differs between any two textures, and changes with every write. 0 for none.
    static std::uint64_t VersionOf(const GpuTexture* texture);
    /// The areas written after `version` of `texture`, in fractions of its size; nothing when that is not known, as
    /// for a version of another texture.
    static std::optional<std::vector<SDL_FRect>> ChangedSince(const GpuTexture* texture, std::uint64_t version);

    SDL_Renderer* Renderer() const { return video_->renderer.get(); }
    /// For a picture whose first draw covers every pixel.
    void BeginUncleared(int width, int height);

    std::shared_ptr<SdlVideo> video_;
    SDL_Rect picture_{};

private:
    /// Untextured triangles are drawn with one white texel, so that all share one shader: a software rasteriser
    /// compiles each that it meets, which takes a while for the first picture.
    GpuTexture* White();

    std::unique_ptr<GpuTexture> white_;
};

/// Draws into a texture of the picture's size. `Begin` throws when no renderer can be started.
class OffscreenGraphics : public SdlGraphics {
public:
    OffscreenGraphics() : SdlGraphics(nullptr) {}

    void Begin(int width, int height, Rgba background) override;
    void Present() override {}

private:
    void StartRenderer();

    Owned<SDL_Texture, SDL_DestroyTexture> target_;
};

}  // namespace zorvan::platform
