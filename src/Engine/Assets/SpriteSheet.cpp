#include "Engine/Assets/SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Assets/Bitmaps.h"
#include "Engine/Input/Screen.h"
#include "Platform/Device.h"

namespace zorvan {
namespace {

/// A small screen draws the half-size sprites, which need a quarter of the room. The atlases' sides are powers of two,
/// and a page takes two of half its side in a row with their repeated edges, such as the menu's sunburst and bubble.
int PageSide() {
    constexpr int TwoEdges = 4;
    return (Screen::FitScale() > 0.55f ? 2048 : 1024) + TwoEdges;
}

/// A texture that is filled from the top, each sprite as high as the sprites below it allow. The skyline keeps the
/// gaps beside large sprites in use, which rows of sprites of one height would leave empty.
struct SheetPage {
    /// A stretch of the page's width and how far down it is filled.
    struct Step {
        int x, filled, width;
    };

    std::optional<platform::PixelBox> Reserve(int width, int height) {
        std::optional<platform::PixelBox> best;
        for (std::size_t first = 0; first < steps.size() && steps[first].x + width <= side; ++first) {
            const int top = FilledUnder(first, width);
            if (top + height <= side && (!best || top < best->y)) best = {steps[first].x, top, width, height};
        }
        if (best) Fill(*best);
        return best;
    }

    /// The lowest point that a sprite of `width` at the start of `steps[first]` would rest on.
    int FilledUnder(std::size_t first, int width) const {
        int filled = 0;
        for (std::size_t step = first; step < steps.size() && steps[step].x < steps[first].x + width; ++step) {
            filled = std::max(filled, steps[step].filled);
        }
        return filled;
    }

    void Fill(const platform::PixelBox& place) {
        const int end = place.x + place.width;
        std::vector<Step> after;
        for (const Step& step : steps) {
            if (step.x < place.x) after.push_back({step.x, step.filled, std::min(step.width, place.x - step.x)});
            if (step.x == place.x) after.push_back({place.x, place.y + place.height, place.width});
            if (step.x + step.width > end)
                after.push_back({std::max(step.x, end), step.filled, step.x + step.width - std::max(step.x, end)});
        }
        steps = std::move(after);
    }

    int side;
    std::unique_ptr<platform::GpuTexture> texture;
    std::vector<Step> steps{{0, 0, side}};
};

std::vector<SheetPage> pages;
/// Those of the generation before, kept through the first picture of the new one for the sprites that it moves over.
std::vector<SheetPage> retiring;
/// The last page of the generation before, which went on as the first of this one; none after a release.
const platform::GpuTexture* carriedOver = nullptr;
unsigned sheetGeneration = 1;
/// The sheet holds nothing but what the picture being drawn needs.
bool sheetIsFresh = true;
bool sheetRanOver = false;

platform::PixelBox ReserveOnLastPage(int width, int height) {
    if (const auto place = pages.empty() ? std::nullopt : pages.back().Reserve(width, height)) return *place;
    sheetRanOver |= !pages.empty() && !sheetIsFresh;
    const int side = std::max({PageSide(), width, height});
    pages.push_back({side, platform::device.graphics->CreateCopyTarget(side, side)});
    return *pages.back().Reserve(width, height);
}

/// Of a sprite whose repeated edge is at `place`.
TextureView ViewOf(const SheetPage& page, const platform::PixelBox& place) {
    const Vec2 corner(place.x + 1, place.y + 1), size(place.width - 2, place.height - 2);
    return {page.texture.get(), {corner / page.side, (corner + size) / page.side}};
}

}  // namespace

TextureView SpriteSheet::Add(const platform::Bitmap& sprite) {
    // The edge is repeated once, so that filtering reads no neighbour.
    const platform::PixelBox place = ReserveOnLastPage(sprite.width + 2, sprite.height + 2);
    const SheetPage& page = pages.back();
    page.texture->Write(place.x, place.y, Cropped(sprite, {-1, -1, place.width, place.height}));
    return ViewOf(page, place);
}

std::optional<TextureView> SpriteSheet::MoveOver(const TextureView& view, unsigned generation) {
    // Another generation's texture may have been made where one of these was.
    if (generation + 1 != sheetGeneration) return std::nullopt;
    if (carriedOver && view.pixels == carriedOver) return view;
    const auto page =
        std::ranges::find(retiring, view.pixels, [](const SheetPage& page) { return page.texture.get(); });
    if (page == retiring.end()) return std::nullopt;
    const auto pixel = [side = page->side](float at) { return static_cast<int>(std::lround(at * side)); };
    const platform::PixelBox from{pixel(view.window.min.x) - 1, pixel(view.window.min.y) - 1,
                                  pixel(view.window.max.x) - pixel(view.window.min.x) + 2,
                                  pixel(view.window.max.y) - pixel(view.window.min.y) + 2};
    const platform::PixelBox place = ReserveOnLastPage(from.width, from.height);
    const SheetPage& target = pages.back();
    if (!target.texture->Copy(*page->texture, from, place.x, place.y)) return std::nullopt;
    return ViewOf(target, place);
}

unsigned SpriteSheet::Generation() {
    return sheetGeneration;
}

void SpriteSheet::BeginPicture() {
    sheetIsFresh = pages.empty();
    if (!std::exchange(sheetRanOver, false)) return;
    // The page that the sheet ran over into holds only sprites in use. Made anew, it would be a page more until the end
    // of this picture.
    retiring = std::exchange(pages, {});
    pages.push_back(std::move(retiring.back()));
    retiring.pop_back();
    carriedOver = pages.front().texture.get();
    ++sheetGeneration;
    sheetIsFresh = true;
}

void SpriteSheet::EndPicture() {
    retiring.clear();
}

void SpriteSheet::Release() {
    retiring.clear();
    pages.clear();
    carriedOver = nullptr;
    sheetRanOver = false;
    ++sheetGeneration;
}

}  // namespace zorvan
