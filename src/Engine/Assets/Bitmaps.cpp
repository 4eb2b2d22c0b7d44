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
    const auto mix = [t](float from, float to) { return static_cast<std::uint8_t>(Lerp(from, to, t) + 0.5f); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace

Bitmap Cropped(const Bitmap& bitmap, platform::PixelBox area) {
    return Painted(area.width, area.height, [&](int x, int y) { return NearestPixel(bitmap, area.x + x, area.y + y); });
}

Bitmap Halved(const Bitmap& bitmap) {
    const int width = (bitmap.width + 1) / 2, height = (bitmap.height + 1) / 2;
    return Painted(width, height, [&](int x, int y) {
        const Vec2 source{(x + 0.5f) * bitmap.width / width - 0.5f, (y + 0.5f) * bitmap.height / height - 0.5f};
        const int left = static_cast<int>(source.x), top = static_cast<int>(source.y);
        const auto across = [&](int row) {
            return Mixed(NearestPixel(bitmap, left, row), NearestPixel(bitmap, left + 1, row), source.x - left);
        };
        return Mixed(across(top), across(top + 1), source.y - top);
    });
}

}  // namespace zorvan
