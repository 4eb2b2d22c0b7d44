/*
 * Puts itself into the device's graphics slot when built and restores the former pointer when
 * destroyed, so two of them may overlap only if the later one ends first. The textures it hands
 * out share one running total of pixels with it, adding their area when made and taking it off
 * when destroyed. The other counters are plain fields that the drawing calls update and a test
 * reads or resets directly.
 */
#pragma once

#include <utility>

#include "Platform/Device.h"
#include "Platform/Graphics.h"

namespace zorvan {

/// Stands in for the graphics device while it lives, and draws nothing but counts what it is asked for.
class CountingGraphics : public platform::Graphics {
public:
    CountingGraphics() = default;
    CountingGraphics(const CountingGraphics&) = delete;
    ~CountingGraphics() override { platform::device.graphics = real_; }

    int pictures = 0;
    /// In the last picture.
    int drawCalls = 0;
    int texturesMade = 0;
    /// Of the textures that exist now.
    int Pixels() const { return *pixels_; }

    std::unique_ptr<platform::GpuTexture> CreateTexture(int width, int height) override {
        ++texturesMade;
        return std::make_unique<Counted>(pixels_, width * height);
    }
    // Copy targets go through the same path, so they count in `texturesMade` and `Pixels()` too.
    std::unique_ptr<platform::GpuTexture> CreateCopyTarget(int width, int height) override {
        return CreateTexture(width, height);
    }
    // The count restarts here and not in `Present`, so a finished picture's draws can be read
    // until the next one begins.
    void Begin(int, int, platform::Rgba) override { drawCalls = 0; }
    void Draw(platform::GpuTexture*, std::span<const platform::DrawVertex>, std::span<const int>,
              platform::PixelBox) override {
        ++drawCalls;
    }
    platform::Bitmap ReadPixels() override { return {}; }
    void Present() override { ++pictures; }

private:
    // Holds the total by shared pointer, so a texture that outlives the graphics object still has
    // a counter to subtract from.
    struct Counted : platform::GpuTexture {
        Counted(std::shared_ptr<int> total, int pixels) : total(total), pixels(pixels) { *total += pixels; }
        ~Counted() override { *total -= pixels; }
        void Write(int, int, const platform::Bitmap&) override {}
        bool Copy(const platform::GpuTexture&, platform::PixelBox, int, int) override { return true; }

        std::shared_ptr<int> total;
        int pixels;
    };

    platform::Graphics* real_ = std::exchange(platform::device.graphics, this);
    std::shared_ptr<int> pixels_ = std::make_shared<int>();
};

}  // namespace zorvan
