/*
 * Makes new bitmaps out of old ones, row by row from the top, and leaves the source as it was.
 * Both operations treat the edge pixels as going on outside the picture: Cropped repeats them in
 * runs, and Halved reaches them through the clamping in NearestPixel. Cropped needs a source of at
 * least one pixel.
 */
#include "Engine/Assets/Bitmaps.h"

#include "Engine/Core/Math.h"

namespace zorvan {
namespace {

using platform::Bitmap;
using platform::Rgba;

Bitmap Painted(int width, int height, auto pixelAt) {
    Bitmap bitmap{width, height, std::vector<Rgba>(width * height)};
    Rgba* pixel = bitmap.pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) *pixel++ = pixelAt(x, y);
    }
    return bitmap;
}

Rgba NearestPixel(const Bitmap& bitmap, int x, int y) {
    return bitmap.pixels[std::clamp(y, 0, bitmap.height - 1) * bitmap.width + std::clamp(x, 0, bitmap.width - 1)];
}

Rgba Mixed(Rgba a, Rgba b, float t) {
    // The cast cuts off the fraction, so the added half rounds to the nearest: 127.5 becomes 128.
    const auto mix = [t](float from, float to) { return static_cast<std::uint8_t>(Lerp(from, to, t) + 0.5f); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace

Bitmap Cropped(const Bitmap& bitmap, platform::PixelBox area) {
    Bitmap cropped{area.width, area.height, {}};
    cropped.pixels.reserve(area.width * area.height);
    const int before = std::clamp(-area.x, 0, area.width);
    // A row is made of repeated left edge, copied pixels and repeated right edge. For a bitmap 4
    // wide and an area from -1 that is 6 wide, before is 1, first is 0 and inside is 4, which
    // leaves 1 for the right.
    const int first = std::clamp(area.x, 0, bitmap.width), inside = std::min(area.width - before, bitmap.width - first);
    for (int y = area.y; y < area.y + area.height; ++y) {
        const Rgba* row = &bitmap.pixels[std::clamp(y, 0, bitmap.height - 1) * bitmap.width];
        cropped.pixels.insert(cropped.pixels.end(), before, row[0]);
        cropped.pixels.insert(cropped.pixels.end(), row + first, row + first + inside);
        cropped.pixels.insert(cropped.pixels.end(), area.width - before - inside, row[bitmap.width - 1]);
    }
    return cropped;
}

Bitmap Halved(const Bitmap& bitmap) {
    const int width = (bitmap.width + 1) / 2, height = (bitmap.height + 1) / 2;
    return Painted(width, height, [&](int x, int y) {
        // Maps pixel centre to pixel centre. From 4 pixels to 2, the first lands at 0.5, an even
        // mix of pixels 0 and 1; from 5 to 3, at about 0.33. It is not below 0, so the casts round
        // down.
        const Vec2 source{(x + 0.5f) * bitmap.width / width - 0.5f, (y + 0.5f) * bitmap.height / height - 0.5f};
        const int left = static_cast<int>(source.x), top = static_cast<int>(source.y);
        const auto across = [&](int row) {
            return Mixed(NearestPixel(bitmap, left, row), NearestPixel(bitmap, left + 1, row), source.x - left);
        };
        return Mixed(across(top), across(top + 1), source.y - top);
    });
}

}  // namespace zorvan
