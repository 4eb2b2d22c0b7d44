/*
 * Draws triangles through SDL's renderer, either for a window or into a texture that can be read
 * back. A texture begins as a size and a list of pending writes; the first `Draw` that uses it, or
 * a `Copy` into it, creates it on the device and uploads those writes in order. Writes also take
 * numbers from one counter shared by all textures and leave their areas behind, so a caller can
 * ask what has changed since an earlier picture. A picture runs from `Begin` through its `Draw`s
 * to `Present` or `ReadPixels`.
 */
#include "Platform/Desktop/Display/SdlGraphics.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <vector>

namespace zorvan::platform {
namespace {

// Counted up before each use, so the first texture gets 1 and 0 stays free to mean no texture.
std::uint64_t lastTextureVersion = 0;

class SdlTexture : public GpuTexture {
public:
    SdlTexture(int width, int height, SDL_TextureAccess access) : width_(width), height_(height), access_(access) {}
    ~SdlTexture() override {
        // A renderer takes its textures with it.
        if (!video_.expired() && texture_) SDL_DestroyTexture(texture_);
    }

    void Write(int x, int y, const Bitmap& bitmap) override {
        Change({x, y, bitmap.width, bitmap.height});
        if (texture_ && !video_.expired()) return Upload(x, y, bitmap);
        // Kept in order of arrival, so that where patches overlap the later one wins once `Create`
        // uploads them.
        early_.push_back({x, y, bitmap});
    }

    // Returns false, with the version unchanged, unless this texture is a copy target and the
    // source already exists on a live device. `On` first creates this texture on the source's
    // renderer if need be, so pending writes land before the copy and not over it.
    bool Copy(const GpuTexture& source, PixelBox area, int x, int y) override {
        const auto& from = static_cast<const SdlTexture&>(source);
        const std::shared_ptr<SdlVideo> video = from.video_.lock();
        if (access_ != SDL_TEXTUREACCESS_TARGET || !video || !from.texture_ || !On(video)) return false;
        Change({x, y, area.width, area.height});
        // Laid over clear pixels with the blending of every other draw, the copy is exact and needs no shader that
        // the device does not already have.
        Upload(x, y, {area.width, area.height, std::vector<Rgba>(area.width * area.height)});
        SDL_Renderer* const renderer = video->renderer.get();
        // Null here stands for the window itself. The old target is put back even when the copy
        // fails, or later draws would land in this texture.
        SDL_Texture* const drawnInto = SDL_GetRenderTarget(renderer);
        const SDL_Rect part{area.x, area.y, area.width, area.height}, place{x, y, area.width, area.height};
        const bool copied = SDL_SetRenderTarget(renderer, texture_) == 0 &&
                            SDL_RenderSetClipRect(renderer, nullptr) == 0 &&
                            SDL_RenderCopy(renderer, from.texture_, &part, &place) == 0;
        SDL_SetRenderTarget(renderer, drawnInto);
        return copied;
    }

    SDL_Texture* On(const std::shared_ptr<SdlVideo>& video) {
        if (video_.expired()) Create(video);
        return texture_;
    }

    std::optional<std::vector<SDL_FRect>> ChangedSince(std::uint64_t since) const {
        if (since < forgottenUpTo_) return std::nullopt;
        std::vector<SDL_FRect> areas;
        const auto width = static_cast<float>(width_), height = static_cast<float>(height_);
        // Areas become fractions to match the `u` and `v` of vertices: in a texture 256 wide, an
        // area at x 64 that is 32 wide gives 0.25 and 0.125.
        for (const auto& [changed, area] : changes_) {
            if (changed > since)
                areas.push_back({area.x / width, area.y / height, area.width / width, area.height / height});
        }
        return areas;
    }

    std::uint64_t version = ++lastTextureVersion;

private:
    struct Patch {
        int x, y;
        Bitmap bitmap;
    };

    void Change(PixelBox area) {
        version = ++lastTextureVersion;
        // A few are enough for the pictures that come onto a page while a screen opens.
        constexpr std::size_t MostRemembered = 16;
        if (changes_.size() == MostRemembered) {
            // A texture created as version 5 and written 17 times holds versions 7 to 22 and has
            // forgotten 6. Asked for changes since 6 it can still list them all; since 5 it
            // cannot.
            forgottenUpTo_ = changes_.front().first;
            changes_.pop_front();
        }
        changes_.emplace_back(version, area);
    }

    void Create(const std::shared_ptr<SdlVideo>& video) {
        video_ = video;
        texture_ = SDL_CreateTexture(video->renderer.get(), SDL_PIXELFORMAT_RGBA32, access_, width_, height_);
        // Triangles with a texture blend by the texture's mode, not the renderer's, so `Draw` sets
        // none.
        SDL_SetTextureBlendMode(texture_, PremultipliedBlend());
        for (const Patch& patch : early_) Upload(patch.x, patch.y, patch.bitmap);
        early_.clear();
    }

    void Upload(int x, int y, const Bitmap& bitmap) {
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        // Rows are packed without padding, so the pitch is just the width in bytes.
        SDL_UpdateTexture(texture_, &area, bitmap.pixels.data(), bitmap.width * sizeof(Rgba));
    }

    const int width_, height_;
    const SDL_TextureAccess access_;
    std::weak_ptr<SdlVideo> video_;
    SDL_Texture* texture_ = nullptr;
    std::vector<Patch> early_;
    /// The latest versions and the areas they wrote. What the texture held before `forgottenUpTo_` is not known.
    std::deque<std::pair<std::uint64_t, PixelBox>> changes_;
    // Has to be declared after `version`, whose first value it takes: versions from before this
    // texture existed count as unknown.
    std::uint64_t forgottenUpTo_ = version;
};

}  // namespace

// Expects colours already multiplied by their alpha: the result is source + destination * (1 -
// source alpha), for alpha too. Half-clear white (128, 128, 128, 128) over opaque black gives 128
// in each colour and an alpha of 255.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::uint64_t SdlGraphics::VersionOf(const GpuTexture* texture) {
    return texture ? static_cast<const SdlTexture*>(texture)->version : 0;
}

std::optional<std::vector<SDL_FRect>> SdlGraphics::ChangedSince(const GpuTexture* texture, std::uint64_t version) {
    // Untextured triangles have no pixels that could change, so the answer is a known, empty list
    // and not "unknown".
    if (!texture) return std::vector<SDL_FRect>();
    return static_cast<const SdlTexture*>(texture)->ChangedSince(version);
}

std::unique_ptr<GpuTexture> SdlGraphics::CreateTexture(int width, int height) {
    return std::make_unique<SdlTexture>(width, height, SDL_TEXTUREACCESS_STATIC);
}

std::unique_ptr<GpuTexture> SdlGraphics::CreateCopyTarget(int width, int height) {
    // SDL renders only into textures created with this access, which is why `Copy` refuses the
    // others.
    return std::make_unique<SdlTexture>(width, height, SDL_TEXTUREACCESS_TARGET);
}

// Needs `video_` to be set, unlike `Draw` and `ReadPixels`, which do nothing without it.
void SdlGraphics::Begin(int width, int height, Rgba background) {
    BeginUncleared(width, height);
    SDL_SetRenderDrawBlendMode(Renderer(), PremultipliedBlend());
    SDL_SetRenderDrawColor(Renderer(), background.r, background.g, background.b, background.a);
    SDL_RenderClear(Renderer());
}

void SdlGraphics::BeginUncleared(int width, int height) {
    // `ReadPixels` reads back exactly this area.
    picture_ = {0, 0, width, height};
    SDL_RenderSetClipRect(Renderer(), nullptr);
}

void SdlGraphics::Draw(GpuTexture* texture, std::span<const DrawVertex> vertices, std::span<const int> indices,
                       PixelBox clip) {
    // SDL takes an empty clip for no clip at all.
    if (!video_ || vertices.empty() || indices.empty() || clip.width <= 0 || clip.height <= 0) return;
    const SDL_Rect area{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderSetClipRect(Renderer(), &area);
    constexpr int Stride = sizeof(DrawVertex);
    const DrawVertex& first = vertices.front();
    // Position, colour and texture coordinates are read from the same array, one `DrawVertex`
    // apart, so `color` must keep the four-byte layout of `SDL_Color`.
    SDL_RenderGeometryRaw(Renderer(), static_cast<SdlTexture*>(texture ? texture : White())->On(video_), &first.x,
                          Stride, reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.u, Stride,
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

GpuTexture* SdlGraphics::White() {
    if (!white_) {
        white_ = CreateTexture(1, 1);
        // Multiplying by full white leaves the vertex colours as they are.
        white_->Write(0, 0, {1, 1, {{255, 255, 255, 255}}});
    }
    return white_.get();
}

Bitmap SdlGraphics::ReadPixels() {
    if (!video_) return {};
    Bitmap bitmap{picture_.w, picture_.h, std::vector<Rgba>(picture_.w * picture_.h)};
    SDL_RenderReadPixels(Renderer(), &picture_, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                         picture_.w * sizeof(Rgba));
    return bitmap;
}

void SdlGraphics::Present() {
    SDL_RenderPresent(Renderer());
}

void OffscreenGraphics::Begin(int width, int height, Rgba background) {
    if (!video_) StartRenderer();
    // Compared before the base `Begin` overwrites `picture_`. The target stays set between
    // pictures of one size, so clearing, drawing and reading all go to the texture and not to the
    // tiny hidden window.
    if (width != picture_.w || height != picture_.h) {
        target_.reset(SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
        SDL_SetRenderTarget(Renderer(), target_.get());
    }
    SdlGraphics::Begin(width, height, background);
}

void OffscreenGraphics::StartRenderer() {
    // Nobody reads this window's events, so a signal that became one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto video = SdlVideo::Open("offscreen", "", 16, 16, SDL_WINDOW_HIDDEN);
    if (!video) throw std::runtime_error("cannot start the offscreen renderer: " + video.Reason());
    // Set only on success, so after a throw the next `Begin` tries again.
    video_ = *video;
}

}  // namespace zorvan::platform
