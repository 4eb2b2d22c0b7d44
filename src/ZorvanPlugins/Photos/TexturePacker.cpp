/*
 * Gathers named pictures and lays them out in a square grid on one texture. AddTexture only queues
 * a picture, and GetImage finds it after the next PackTextures. A pack draws the whole queue
 * again, since pictures stay in it, and SetRects then records the new places in spritesData.
 * Positions pass from pixels to fractions of the atlas and back to pixels on the way.
 */
#include "ZorvanPlugins/Photos/TexturePacker.h"

#include <algorithm>
#include <cmath>

namespace zorvan {
namespace {

using platform::Bitmap;
using platform::PixelBox;

// The area needs at least one pixel, since the sums are divided by its size. Shrunk sees to that
// by never making a side longer than it was.
platform::Rgba AverageOf(const Bitmap& picture, PixelBox area) {
    std::uint64_t r = 0, g = 0, b = 0, a = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (const platform::Rgba pixel : std::span(&picture.pixels[y * picture.width + area.x], area.width)) {
            r += pixel.r, g += pixel.g, b += pixel.b, a += pixel.a;
        }
    }
    const auto mean = [count = area.width * area.height](auto sum) { return static_cast<std::uint8_t>(sum / count); };
    return {mean(r), mean(g), mean(b), mean(a)};
}

/// `area` of the picture, in its proportions and with no side over `maxSide`.
Bitmap Shrunk(const Bitmap& picture, PixelBox area, int maxSide) {
    // Counting maxSide in keeps small pictures at their own size. With maxSide 128, 400 by 200
    // becomes 128 by 64, while 100 by 50 stays as it is.
    const int longest = std::max({area.width, area.height, maxSide});
    // The lower bound of 1 keeps a very thin picture from losing a side: 400 by 1 becomes 128 by
    // 1, not 128 by 0.
    Bitmap small{std::max(area.width * maxSide / longest, 1), std::max(area.height * maxSide / longest, 1)};
    // One block ends where the next begins, so no source pixel is skipped or counted twice. Five
    // pixels shrunk to two give blocks of two and three.
    const auto left = [&](int x) { return area.x + x * area.width / small.width; };
    const auto top = [&](int y) { return area.y + y * area.height / small.height; };
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            small.pixels.push_back(AverageOf(picture, {left(x), top(y), left(x + 1) - left(x), top(y + 1) - top(y)}));
        }
    }
    return small;
}

}  // namespace

Bitmap Thumbnail(const Bitmap& picture, int maxSide) {
    const int side = std::min(picture.width, picture.height);
    // Cuts equal margins off the longer side: 400 by 300 gives a square of 300 that starts at x =
    // 50.
    return Shrunk(picture, {(picture.width - side) / 2, (picture.height - side) / 2, side, side}, maxSide);
}

TexturePacker::TexturePacker(int width, int height) : size_{float(width), float(height)} {
    spritesData.clear();
}

void TexturePacker::AddTexture(const std::string& name, Bitmap texture) {
    const bool isPending = std::ranges::any_of(TexturesHelper, [&name](auto& added) { return added.first == name; });
    // A picture without pixels is dropped, as Shrunk and the grid need at least one.
    if (isPending || spritesData.contains(name) || texture.pixels.empty()) return;
    TexturesHelper.emplace_back(name, std::move(texture));
}

// A square grid wastes little, since photos are all about one size.
Task<> TexturePacker::PackTextures(int padding, int maximumAtlasSize) {
    if (TexturesHelper.empty()) return Task<>::Finished({});
    // Rounded up so that columns * columns cells hold them all: five pictures take three columns.
    const int columns = Saturate(std::ceil(std::sqrt(TexturesHelper.size())));
    // Starts at 1 because the clamp below needs an upper bound no smaller than its lower one.
    int cell = 1;
    for (const auto& [name, picture] : TexturesHelper) cell = std::max({cell, picture.width, picture.height});
    // The largest cell that fits, but no larger than the pictures need. With an atlas of 2048 and
    // padding 1, 225 photos of 128 take 15 columns and keep their size. One more makes it 16
    // columns, and the cell drops to 2049 / 16 - 1 = 127.
    cell = std::clamp((maximumAtlasSize + padding) / columns - padding, 1, cell);
    // Padding lies between cells and not after the last: three columns of 128 make 3 * 129 - 1 =
    // 386.
    const int side = columns * (cell + padding) - padding;

    AtlasTexture = std::make_shared<MemoryTexture>(side, side);
    // Set before SetRects, which scales the fractions by it.
    size_ = {float(side), float(side)};
    std::vector<Box> rects;
    for (int index = 0; const auto& [name, picture] : TexturesHelper) {
        const bool fits = std::max(picture.width, picture.height) <= cell;
        const Bitmap fitted = fits ? picture : Shrunk(picture, {0, 0, picture.width, picture.height}, cell);
        // Fills row by row. In three columns of 128 with padding 1, index 4 lands at 129, 129.
        const int x = index % columns * (cell + padding), y = index / columns * (cell + padding);
        AtlasTexture->Write(x, y, fitted);
        // Covers the picture itself and not its whole cell, so a smaller one shows no empty
        // border.
        rects.push_back({Vec2(x, y) / side, Vec2(x + fitted.width, y + fitted.height) / side});
        ++index;
    }
    SetRects(std::move(rects));
    return Task<>::Finished({});
}

void TexturePacker::SetRects(std::vector<Box> rects) {
    Rects = std::move(rects);
    for (std::size_t index = 0; index < std::min(Rects.size(), TexturesHelper.size()); ++index) {
        const std::string& name = TexturesHelper[index].first;
        // Overwrites the earlier place, since a growing grid moves pictures that were packed
        // before.
        spritesData.insert_or_assign(name, SpritePackerData(name, Rects[index], size_));
    }
}

Sprite TexturePacker::GetImage(const std::string& name) const {
    const auto packed = spritesData.find(name);
    return packed == spritesData.end() ? Sprite() : Sprite(AtlasTexture, packed->second.Rect, "Packed/" + name);
}

}  // namespace zorvan
