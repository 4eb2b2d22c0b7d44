#include "Platform/Desktop/Display/WindowGraphics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <tuple>
#include <utility>

namespace zorvan::platform {

namespace {

/// The pixels within `clip` of a box of vertex positions, with a pixel to spare for the edges' smoothing.
SDL_Rect Within(float left, float top, float right, float bottom, PixelBox clip) {
    const auto within = [](float pixel, int start, int length) {
        return pixel > start ? static_cast<int>(std::min<float>(pixel, start + length)) : start;
    };
    const int x = within(left - 1, clip.x, clip.width), y = within(top - 1, clip.y, clip.height);
    return {x, y, within(right + 2, clip.x, clip.width) - x, within(bottom + 2, clip.y, clip.height) - y};
}

int PixelsOf(const std::vector<SDL_Rect>& areas) {
    return std::transform_reduce(areas.begin(), areas.end(), 0, std::plus{},
                                 [](const SDL_Rect& area) { return area.w * area.h; });
}

}  // namespace

SDL_Rect WindowGraphics::Call::Bounds() const {
    const auto [left, right] = std::ranges::minmax(vertices, {}, &DrawVertex::x);
    const auto [top, bottom] = std::ranges::minmax(vertices, {}, &DrawVertex::y);
    return Within(left.x, top.y, right.x, bottom.y, clip);
}

SDL_Rect WindowGraphics::Call::TriangleBounds(std::size_t triangle) const {
    const std::span<const int> corners(&indices[3 * triangle], 3);
    const auto x = [this](int vertex) { return vertices[vertex].x; };
    const auto y = [this](int vertex) { return vertices[vertex].y; };
    const auto [left, right] = std::ranges::minmax(corners, {}, x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, y);
    return Within(x(left), y(top), x(right), y(bottom), clip);
}

bool WindowGraphics::Call::SameTriangle(std::size_t triangle, const Call& other, std::size_t theirs) const {
    for (std::size_t corner = 0; corner < 3; ++corner) {
        if (vertices[indices[3 * triangle + corner]] != other.vertices[other.indices[3 * theirs + corner]])
            return false;
    }
    return true;
}

bool WindowGraphics::Call::Shows(std::size_t triangle, const std::vector<SDL_FRect>& areas) const {
    if (areas.empty()) return false;
    const std::span<const int> corners(&indices[3 * triangle], 3);
    const auto u = [this](int vertex) { return vertices[vertex].u; };
    const auto v = [this](int vertex) { return vertices[vertex].v; };
    const float left = u(std::ranges::min(corners, {}, u)), right = u(std::ranges::max(corners, {}, u));
    const float top = v(std::ranges::min(corners, {}, v)), bottom = v(std::ranges::max(corners, {}, v));
    // Smoothing reaches a texel beyond, which the pages of pictures keep clear around each.
    return std::ranges::any_of(areas, [&](const SDL_FRect& area) {
        return left <= area.x + area.w && area.x <= right && top <= area.y + area.h && area.y <= bottom;
    });
}

void WindowGraphics::Call::AddChanges(const Call& other, const std::function<void(const SDL_Rect&)>& add) const {
    const auto written =
        texture == other.texture && clip == other.clip ? ChangedSince(texture, other.textureVersion) : std::nullopt;
    if (!written) {
        add(Bounds());
        add(other.Bounds());
        return;
    }
    // One call often holds a whole screen's pictures, of which only a few have moved, come or gone, or show pixels
    // that were written meanwhile: what lies before and after them is the same in both.
    const auto same = [&](std::size_t triangle, std::size_t theirs) {
        return SameTriangle(triangle, other, theirs) && !Shows(triangle, *written);
    };
    const std::size_t mine = indices.size() / 3, theirs = other.indices.size() / 3, common = std::min(mine, theirs);
    std::size_t front = 0, back = 0;
    while (front < common && same(front, front)) ++front;
    while (back < common - front && same(mine - 1 - back, theirs - 1 - back)) ++back;
    for (std::size_t triangle = front; triangle < std::max(mine, theirs) - back; ++triangle) {
        const bool inBoth = triangle < mine - back && triangle < theirs - back;
        if (inBoth && mine == theirs && same(triangle, triangle)) continue;
        if (triangle < mine - back) add(TriangleBounds(triangle));
        if (triangle < theirs - back) add(other.TriangleBounds(triangle));
    }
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

WindowGraphics::~WindowGraphics() {
    if (front_) SDL_DelEventWatch(&OnWindowEvent, this);
}

void WindowGraphics::Open(std::shared_ptr<SdlVideo> video) {
    video_ = std::move(video);
    front_ = FrontBuffer::Of(video_->window.get());
    if (front_) SDL_AddEventWatch(&OnWindowEvent, this);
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
    if (!front_) return SdlGraphics::Present();
    if (frontLost_.exchange(false)) unshown_ = {{0, 0, last_.width, last_.height}};
    front_->Show(unshown_);
    unshown_.clear();
}

int WindowGraphics::OnWindowEvent(void* graphics, SDL_Event* event) {
    auto& self = *static_cast<WindowGraphics*>(graphics);
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED &&
        event->window.windowID == SDL_GetWindowID(self.video_->window.get())) {
        self.frontLost_ = true;
    }
    return 0;
}

std::vector<SDL_Rect> WindowGraphics::Damage() const {
    if (next_.width != last_.width || next_.height != last_.height || next_.background != last_.background)
        return {Whole()};
    // Things that move apart, such as a title and a button that both sway, are repainted apart.
    std::vector<SDL_Rect> damage;
    const auto add = [&damage](SDL_Rect area) {
        if (SDL_RectEmpty(&area)) return;
        const auto joins = [&area](const SDL_Rect& other) {
            SDL_Rect both;
            SDL_UnionRect(&area, &other, &both);
            return both.w * both.h <= area.w * area.h + other.w * other.h;
        };
        for (auto other = std::ranges::find_if(damage, joins); other != damage.end();
             other = std::ranges::find_if(damage, joins)) {
            const SDL_Rect alone = area;
            SDL_UnionRect(&alone, &*other, &area);
            damage.erase(other);
        }
        damage.push_back(area);
    };
    for (std::size_t index = 0; index < std::max(next_.count, last_.count); ++index) {
        if (index < std::min(next_.count, last_.count)) {
            next_.calls[index].AddChanges(last_.calls[index], add);
        } else {
            add((index < next_.count ? next_ : last_).calls[index].Bounds());
        }
    }
    // Each area is painted with every call that reaches it, whose vertices the device takes in anew each time. So the
    // areas are joined two by two, those that waste the least room first, until few are left: twinkles around a title
    // join the title, rather than everything joining one box as tall as the screen.
    constexpr std::size_t MostAreas = 4;
    while (damage.size() > MostAreas) JoinClosest(damage);
    return damage;
}

void WindowGraphics::JoinClosest(std::vector<SDL_Rect>& areas) {
    const auto waste = [](const SDL_Rect& one, const SDL_Rect& other) {
        SDL_Rect both;
        SDL_UnionRect(&one, &other, &both);
        return std::int64_t{both.w} * both.h - std::int64_t{one.w} * one.h - std::int64_t{other.w} * other.h;
    };
    std::size_t first = 0, second = 1;
    for (std::size_t one = 0; one < areas.size(); ++one) {
        for (std::size_t other = one + 1; other < areas.size(); ++other) {
            if (waste(areas[one], areas[other]) < waste(areas[first], areas[second]))
                std::tie(first, second) = {one, other};
        }
    }
    const SDL_Rect one = areas[first];
    SDL_UnionRect(&one, &areas[second], &areas[first]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
}

void WindowGraphics::Finish() {
    const std::vector<SDL_Rect> damage = Damage();
    if (front_) {
        // Never swapped, the back buffer holds the last picture.
        BeginUncleared(next_.width, next_.height);
        Repaint(damage);
        unshown_.insert(unshown_.end(), damage.begin(), damage.end());
        repainted_ = PixelsOf(damage);
    } else {
        FinishThroughCopy(damage);
    }
    std::swap(next_, last_);
}

void WindowGraphics::FinishThroughCopy(const std::vector<SDL_Rect>& damage) {
    const SDL_Rect whole = Whole();
    const int damaged = PixelsOf(damage);
    // Going through the copy costs a pass over the screen. A large change among small ones earns it back all the same,
    // since the picture after it would otherwise repaint the whole copy; only a run of large changes does not.
    const bool wasCurrent = std::exchange(copyIsCurrent_, false);
    const bool large = damaged >= whole.w * whole.h * 3 / 4;
    const bool throughCopy = !std::exchange(lastWasLarge_, large) || !large;
    copyIsCurrent_ = throughCopy && PatchCopy(wasCurrent ? damage : std::vector{whole});
    repainted_ = wasCurrent && copyIsCurrent_ ? damaged : whole.w * whole.h;
    if (copyIsCurrent_) {
        // It covers every pixel, unblended, so there is nothing to clear.
        BeginUncleared(whole.w, whole.h);
        SDL_RenderCopy(Renderer(), copy_.get(), nullptr, &whole);
    } else {
        SdlGraphics::Begin(whole.w, whole.h, next_.background);
        Paint(whole);
    }
}

bool WindowGraphics::PatchCopy(const std::vector<SDL_Rect>& damage) {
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
    Repaint(damage);
    SDL_SetRenderTarget(Renderer(), nullptr);
    return true;
}

void WindowGraphics::Repaint(const std::vector<SDL_Rect>& areas) {
    const auto [r, g, b, a] = next_.background;
    for (const SDL_Rect& area : areas) {
        SDL_RenderSetClipRect(Renderer(), nullptr);
        SDL_SetRenderDrawColor(Renderer(), r, g, b, a);
        SDL_SetRenderDrawBlendMode(Renderer(), SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(Renderer(), &area);
        SDL_SetRenderDrawBlendMode(Renderer(), PremultipliedBlend());
        Paint(area);
    }
}

void WindowGraphics::Paint(SDL_Rect area) {
    for (const Call& call : std::span(next_.calls).first(next_.count)) {
        const SDL_Rect own{call.clip.x, call.clip.y, call.clip.width, call.clip.height}, bounds = call.Bounds();
        SDL_Rect clip;
        if (!SDL_HasIntersection(&bounds, &area) || !SDL_IntersectRect(&own, &area, &clip)) continue;
        // Shapes away from the patch would cost the rasteriser their vertices and draw nothing.
        std::span<const int> indices = call.indices;
        if (!SDL_RectEquals(&clip, &own)) {
            reaching_.clear();
            for (std::size_t triangle = 0; triangle < call.indices.size() / 3; ++triangle) {
                const SDL_Rect shape = call.TriangleBounds(triangle);
                const auto corners = call.indices.begin() + static_cast<std::ptrdiff_t>(3 * triangle);
                if (SDL_HasIntersection(&shape, &clip)) reaching_.insert(reaching_.end(), corners, corners + 3);
            }
            indices = reaching_;
        }
        SdlGraphics::Draw(call.texture, call.vertices, indices, {clip.x, clip.y, clip.w, clip.h});
    }
}

}  // namespace zorvan::platform
