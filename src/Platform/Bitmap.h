#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Result.h"

namespace zorvan::platform {

/// One pixel or vertex colour.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba&) const = default;
};

/// Pixels with premultiplied alpha, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

/// Decodes a PNG or JPEG. One with a side over `maxSide` is refused before any pixel is allocated.
Result<Bitmap> DecodeImage(std::string_view bytes, int maxSide = 4096);
/// The bytes of a PNG file, which has no alpha channel when every pixel is opaque.
Result<std::string> EncodePng(const Bitmap& bitmap);

}  // namespace zorvan::platform
