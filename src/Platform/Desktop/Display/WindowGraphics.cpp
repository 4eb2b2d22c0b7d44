#include "Platform/Desktop/Display/WindowGraphics.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zorvan::platform {

SDL_Rect WindowGraphics::Call::Bounds() const {
    const auto [left, right] = std::ranges::minmax(vertices, {}, &DrawVertex::x);
    const auto [top, bottom] = std::ranges::minmax(vertices, {}, &DrawVertex::y);
    const auto within = [](float pixel, int start, int length) {
        return pixel > start ? static_cast<int>(std::min<float>(pixel, start + length)) : start;
    };
    const int x = within(left.x - 1, clip.x, clip.width), y = within(top.y - 1, clip.y, clip.height);
    return {x, y, within(right.x + 2, clip.x, clip.width) - x, within(bottom.y + 2, clip.y, clip.height) - y};
}

void WindowGraphics::Begin(int width, int height, Rgba background) {
    next_.width = width;
    next_.height = height;
    next_.background = background;
    next_.count = 0;
}

void WindowGraphics::Draw(GpuTexture* texture, std::span<const DrawVertex> vertices, std::span<const int> indices,
                          PixelBox clip) {
    if (vertices.empty()) return;
    if (next_.count == next_.calls.size()) next_.calls.emplace_back();
    Call& call = next_.calls[next_.count++];
    call.texture = texture;
    call.textureVersion = VersionOf(texture);
    call.vertices.assign(vertices.begin(), vertices.end());
    call.indices.assign(indices.begin(), indices.end());
    call.clip = clip;
}

void WindowGraphics::Open(std::shared_ptr<SdlVideo> video) {
    video_ = std::move(video);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(Renderer(), &width, &height);
    // Drawn at another size it would show askew, until the window's size came in and it was drawn again.
    if (std::exchange(presentedUnopened_, false) && width == next_.width && height == next_.height) Present();
}

Bitmap WindowGraphics::ReadPixels() {
    if (!video_) return {};
    Finish();
    return SdlGraphics::ReadPixels();
}

void WindowGraphics::Present() {
    if (!video_) {
        presentedUnopened_ = true;
        return;
    }
    Finish();
    SdlGraphics::Present();
}

SDL_Rect WindowGraphics::Damage() const {
    if (next_.width != last_.width || next_.height != last_.height || next_.background != last_.background)
        return Whole();
    SDL_Rect damage{};
    for (std::size_t index = 0; index < std::max(next_.count, last_.count); ++index) {
        if (index < std::min(next_.count, last_.count) && next_.calls[index] == last_.calls[index]) continue;
        for (const Picture* picture : {&next_, &last_}) {
            if (index >= picture->count) continue;
            const SDL_Rect bounds = picture->calls[index].Bounds();
            const SDL_Rect before = damage;
            SDL_UnionRect(&before, &bounds, &damage);
        }
    }
    return damage;
}

void WindowGraphics::Finish() {
    const SDL_Rect damage = Damage(), whole = Whole();
    // Going through the copy costs a pass over the screen, which only a small patch earns back.
    copyIsCurrent_ = damage.w * damage.h < whole.w * whole.h / 4 && PatchCopy(damage);
    if (copyIsCurrent_) {
        // It covers every pixel, unblended, so there is nothing to clear.
        BeginUncleared(whole.w, whole.h);
        SDL_RenderCopy(Renderer(), copy_.get(), nullptr, &whole);
    } else {
        SdlGraphics::Begin(whole.w, whole.h, next_.background);
        Paint(whole);
    }
    std::swap(next_, last_);
}

bool WindowGraphics::PatchCopy(SDL_Rect damage) {
    SDL_Rect size{};
    if (copy_) SDL_QueryTexture(copy_.get(), nullptr, nullptr, &size.w, &size.h);
    if (size.w != next_.width || size.h != next_.height) {
        copy_.reset(
            SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, next_.width, next_.height));
        // It covers the screen pixel for pixel, where filtering and blending would only cost time.
        if (copy_) {
            SDL_SetTextureScaleMode(copy_.get(), SDL_ScaleModeNearest);
            SDL_SetTextureBlendMode(copy_.get(), SDL_BLENDMODE_NONE);
        }
    }
    if (!copy_ || SDL_SetRenderTarget(Renderer(), copy_.get()) != 0) return false;
    if (!copyIsCurrent_) damage = Whole();
    if (!SDL_RectEmpty(&damage)) {
        const auto [r, g, b, a] = next_.background;
        SDL_RenderSetClipRect(Renderer(), nullptr);
        SDL_SetRenderDrawColor(Renderer(), r, g, b, a);
        SDL_SetRenderDrawBlendMode(Renderer(), SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(Renderer(), &damage);
        SDL_SetRenderDrawBlendMode(Renderer(), PremultipliedBlend());
        Paint(damage);
    }
    SDL_SetRenderTarget(Renderer(), nullptr);
    return true;
}

void WindowGraphics::Paint(SDL_Rect area) {
    for (const Call& call : std::span(next_.calls).first(next_.count)) {
        const SDL_Rect own{call.clip.x, call.clip.y, call.clip.width, call.clip.height}, bounds = call.Bounds();
        SDL_Rect clip;
        // Shapes away from the patch would cost the rasteriser their vertices and draw nothing.
        if (!SDL_HasIntersection(&bounds, &area) || !SDL_IntersectRect(&own, &area, &clip)) continue;
        SdlGraphics::Draw(call.texture, call.vertices, call.indices, {clip.x, clip.y, clip.w, clip.h});
    }
}

}  // namespace zorvan::platform
