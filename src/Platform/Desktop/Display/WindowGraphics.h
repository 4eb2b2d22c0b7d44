#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include "Platform/Desktop/Display/FrontBuffer.h"
#include "Platform/Desktop/Display/SdlGraphics.h"

namespace zorvan::platform {

/// Draws into a window, and of a picture that is much like the last only what differs. That spares a machine without
/// a graphics card from painting a whole board for each tick of its clock.
/// Where the window's back buffer can be shown in parts, it keeps the last picture, and the changes are painted into it
/// and shown alone. Elsewhere the picture is kept in a texture of its own, changed there and copied to the window
/// whole. Until the window is open, it keeps the picture that was presented last.
class WindowGraphics : public SdlGraphics {
public:
    WindowGraphics() : SdlGraphics(nullptr) {}
    ~WindowGraphics() override;

    /// On the thread that is to draw from now on. Shows the picture kept meanwhile, if it was made for this size.
    void Open(std::shared_ptr<SdlVideo> video);

    void Begin(int width, int height, Rgba background) override;
    void Draw(GpuTexture* texture, std::span<const DrawVertex> vertices, std::span<const int> indices,
              PixelBox clip) override;
    Bitmap ReadPixels() override;
    void Present() override;

    /// How many pixels the last picture painted anew.
    int RepaintedPixels() const { return repainted_; }

private:
    struct Call {
        /// Good only until the call's own picture is finished.
        GpuTexture* texture = nullptr;
        std::uint64_t textureVersion = 0;
        std::vector<DrawVertex> vertices;
        std::vector<int> indices;
        PixelBox clip;

        SDL_Rect Bounds() const;
        /// Hands `add` the areas where the two differ: of calls with the same texture and clip, those of each
        /// triangle that has moved, come or gone, or shows texels written since.
        void AddChanges(const Call& other, const std::function<void(const SDL_Rect&)>& add) const;
        /// Whether it samples any of `areas` of the texture.
        bool Shows(std::size_t triangle, const std::vector<SDL_FRect>& areas) const;
        SDL_Rect TriangleBounds(std::size_t triangle) const;
        bool SameTriangle(std::size_t triangle, const Call& other, std::size_t theirs) const;
    };

    struct Picture {
        int width = 0, height = 0;
        Rgba background;
        /// Those beyond `count` only keep their memory.
        std::vector<Call> calls;
        std::size_t count = 0;
    };

    SDL_Rect Whole() const { return {0, 0, next_.width, next_.height}; }
    /// Apart from each other, the areas that differ from the last picture.
    std::vector<SDL_Rect> Damage() const;
    /// Joins the two areas whose box holds the least room that neither covers.
    static void JoinClosest(std::vector<SDL_Rect>& areas);
    void Finish();
    void FinishThroughCopy(const std::vector<SDL_Rect>& damage);
    /// Over what the renderer draws into.
    void Repaint(const std::vector<SDL_Rect>& areas);
    void Paint(SDL_Rect area);
    /// Repaints `damage` on `copy_`. False when the device has no such texture to give.
    bool PatchCopy(const std::vector<SDL_Rect>& damage);
    static int OnWindowEvent(void* graphics, SDL_Event* event);

    Picture next_, last_;
    /// Of the triangles of the call being painted, those that reach the area.
    std::vector<int> reaching_;
    std::unique_ptr<FrontBuffer> front_;
    /// Painted into the back buffer and not yet shown.
    std::vector<SDL_Rect> unshown_;
    /// The window system has lost what the window showed, which is then shown whole. Set on the thread of its events.
    std::atomic<bool> frontLost_ = false;
    /// The window's own pixels do not outlast their showing.
    Owned<SDL_Texture, SDL_DestroyTexture> copy_;
    bool copyIsCurrent_ = false;
    /// Whether the last picture changed most of the screen.
    bool lastWasLarge_ = false;
    int repainted_ = 0;
    bool presentedUnopened_ = false;
};

}  // namespace zorvan::platform
