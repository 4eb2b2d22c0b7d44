#include "Engine/Assets/SpriteSheet.h"

#include <optional>
#include <vector>

#include "Engine/Assets/Bitmaps.h"
#include "Engine/Input/Screen.h"
#include "Platform/Device.h"

namespace zorvan {
namespace {

/// A small screen draws the half-size sprites, which need a quarter of the room.
int PageSide() {
    return Screen::FitScale() > 0.55f ? 2048 : 1024;
}

/// A texture that is filled in shelves of sprites of about the same height.
struct SheetPage {
    struct Shelf {
        int top, height, filled;
    };

    std::optional<platform::PixelBox> Reserve(int width, int height) {
        for (Shelf& shelf : shelves) {
            if (shelf.height < height || shelf.height > height * 3 / 2 || shelf.filled + width > side) continue;
            return {{std::exchange(shelf.filled, shelf.filled + width), shelf.top, width, height}};
        }
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + height > side || width > side) return std::nullopt;
        shelves.push_back({top, height, width});
        return {{0, top, width, height}};
    }

    int side;
    std::unique_ptr<platform::GpuTexture> texture;
    std::vector<Shelf> shelves;
};

std::vector<SheetPage> pages;
unsigned sheetGeneration = 1;
/// The sheet holds nothing but what the picture being drawn needs.
bool sheetIsFresh = true;
bool sheetRanOver = false;

platform::PixelBox ReserveOnLastPage(int width, int height) {
    if (const auto place = pages.empty() ? std::nullopt : pages.back().Reserve(width, height)) return *place;
    sheetRanOver |= !pages.empty() && !sheetIsFresh;
    const int side = std::max({PageSide(), width, height});
    pages.push_back({side, platform::device.graphics->CreateTexture(side, side)});
    return *pages.back().Reserve(width, height);
}

}  // namespace

TextureView SpriteSheet::Add(const platform::Bitmap& sprite) {
    // The edge is repeated once, so that filtering reads no neighbour.
    const platform::PixelBox place = ReserveOnLastPage(sprite.width + 2, sprite.height + 2);
    const SheetPage& page = pages.back();
    page.texture->Write(place.x, place.y, Cropped(sprite, {-1, -1, place.width, place.height}));
    const Vec2 corner(place.x + 1, place.y + 1);
    return {page.texture.get(), {corner / page.side, (corner + Vec2(sprite.width, sprite.height)) / page.side}};
}

unsigned SpriteSheet::Generation() {
    return sheetGeneration;
}

void SpriteSheet::BeginPicture() {
    if (sheetRanOver) Release();
    sheetIsFresh = pages.empty();
}

void SpriteSheet::Release() {
    pages.clear();
    sheetRanOver = false;
    ++sheetGeneration;
}

}  // namespace zorvan
