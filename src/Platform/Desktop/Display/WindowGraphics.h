#pragma once

#include <vector>

#include "Platform/Desktop/Display/SdlGraphics.h"

namespace zorvan::platform {

/// Draws into a window, and of a picture that is much like the last only what differs. That spares a machine without
/// a graphics card from painting a whole board for each tick of its clock.
/// Until the window is open, it keeps the picture that was presented last.
class WindowGraphics : public SdlGraphics {
public:
    WindowGraphics() : SdlGraphics(nullptr) {}

    /// On the thread that is to draw from now on. Shows the picture kept meanwhile, if it was made for this size.
    void Open(std::shared_ptr<SdlVideo> video);

    void Begin(int width, int height, Rgba background) override;
    void Draw(GpuTexture* texture, std::span<const DrawVertex> vertices, std::span<const int> indices,
              PixelBox clip) override;
    Bitmap ReadPixels() override;
    void Present() override;

private:
    struct Call {
        /// Good only until the call's own picture is finished.
        GpuTexture* texture = nullptr;
        std::uint64_t textureVersion = 0;
        std::vector<DrawVertex> vertices;
        std::vector<int> indices;
        PixelBox clip;

        bool operator==(const Call&) const = default;
        SDL_Rect Bounds() const;
    };

    struct Picture {
        int width = 0, height = 0;
        Rgba background;
        /// Those beyond `count` only keep their memory.
        std::vector<Call> calls;
        std::size_t count = 0;
    };

    SDL_Rect Whole() const { return {0, 0, next_.width, next_.height}; }
    SDL_Rect Damage() const;
    void Finish();
    void Paint(SDL_Rect area);
    /// Brings `copy_` up to date. False when the device has no such texture to give.
    bool PatchCopy(SDL_Rect damage);

    Picture next_, last_;
    /// The window's own pixels do not outlast their showing.
    Owned<SDL_Texture, SDL_DestroyTexture> copy_;
    bool copyIsCurrent_ = false;
    bool presentedUnopened_ = false;
};

}  // namespace zorvan::platform
