/*
 * Turns PNG and JPEG bytes into bitmaps with premultiplied alpha, and bitmaps back into PNG bytes.
 * The first bytes of the data choose the decoder. Each decoder reads the header, has the size
 * checked before memory is taken for the pixels, and then decodes straight into the new bitmap.
 * Encoding works on a copy of the pixels, since PNG stores colours that are not premultiplied.
 */
#include <algorithm>
#include <cstring>
#include <span>

#include <png.h>
#include <turbojpeg.h>

#include "Platform/Bitmap.h"
#include "Platform/Desktop/Owned.h"
#include "Platform/Desktop/System/LateLibrary.h"

namespace zorvan::platform {
namespace {

// clang-format off
#define ZORVAN_JPEG_FUNCTIONS(X) \
    X(tjDecompress2) \
    X(tjDecompressHeader3) \
    X(tjDestroy) \
    X(tjGetErrorStr2) \
    X(tjInitDecompress)
// clang-format on

/// The functions of libturbojpeg that we call. Only downloaded photos are JPEGs, so it is loaded with the first.
struct JpegLibrary {
    ZORVAN_JPEG_FUNCTIONS(ZORVAN_LATE_FUNCTION)
};

const JpegLibrary& jpeg = LateTable<JpegLibrary>();

// Raw pointers keep these loops quick in unoptimised builds, where atlases are decoded too.
void Premultiply(std::span<Rgba> pixels) {
    for (Rgba *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel) {
        const int alpha = pixel->a;
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100. Opaque
        // pixels would come out unchanged, so they are skipped.
        pixel->r = (pixel->r * alpha + 127) / 255;
        pixel->g = (pixel->g * alpha + 127) / 255;
        pixel->b = (pixel->b * alpha + 127) / 255;
    }
}

void Unpremultiply(std::span<Rgba> pixels) {
    for (Rgba *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel) {
        const int alpha = pixel->a;
        // Alpha 0 would divide by zero, and such a pixel has no colour left to restore.
        if (alpha == 255 || alpha == 0) continue;
        // 100 at alpha 128 becomes 25564 / 128 = 199, so a colour may come back slightly off. One
        // above its alpha would pass 255 and wrap in a byte, hence the limit.
        for (std::uint8_t* part : {&pixel->r, &pixel->g, &pixel->b}) {
            *part = std::min(255, (*part * 255 + alpha / 2) / alpha);
        }
    }
}

// 64 bits hold libpng's unsigned sizes as well as turbojpeg's ints, and keep the product from
// overflowing.
Result<Bitmap> BlankWithin(std::int64_t width, std::int64_t height, int maxSide) {
    if (width < 1 || height < 1) return Failure{"the image is empty"};
    if (std::max(width, height) > maxSide) {
        return Failure{"the image is too large: " + std::to_string(width) + " x " + std::to_string(height)};
    }
    return Bitmap{static_cast<int>(width), static_cast<int>(height), std::vector<Rgba>(width * height)};
}

Result<Bitmap> DecodePng(std::string_view bytes, int maxSide) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const Owned<png_image, png_image_free> cleanUp(&image);
    const auto damaged = [&] { return Failure{std::string("the PNG is damaged: ") + image.message}; };
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return damaged();
    Result<Bitmap> bitmap = BlankWithin(image.width, image.height, maxSide);
    if (!bitmap) return bitmap;
    // Has to stand between the two calls: the first fills in the format of the file, the second
    // converts to the one it finds here, four bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (!png_image_finish_read(&image, nullptr, bitmap->pixels.data(), 0, nullptr)) return damaged();
    Premultiply(bitmap->pixels);
    return bitmap;
}

Result<Bitmap> DecodeJpeg(std::string_view bytes, int maxSide) {
    const Result<>& loaded = LoadLate<JpegLibrary>(
        "libturbojpeg.so.0", [](LateLibrary& library, JpegLibrary& table) { ZORVAN_JPEG_FUNCTIONS(ZORVAN_FIND_LATE) });
    if (!loaded) return Failure{loaded.Reason()};
    const LateOwned<void, &JpegLibrary::tjDestroy> decoder(jpeg.tjInitDecompress());
    const auto damaged = [&] {
        return Failure{std::string("the JPEG is damaged: ") + jpeg.tjGetErrorStr2(decoder.get())};
    };
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0, height = 0, sampling = 0, colors = 0;
    // The turbojpeg calls return 0 for success, the reverse of libpng's.
    if (jpeg.tjDecompressHeader3(decoder.get(), data, bytes.size(), &width, &height, &sampling, &colors)) {
        return damaged();
    }
    Result<Bitmap> bitmap = BlankWithin(width, height, maxSide);
    if (!bitmap) return bitmap;
    auto* target = reinterpret_cast<unsigned char*>(bitmap->pixels.data());
    // A pitch of 0 means rows without gaps. TJPF_RGBA sets alpha to 255, so nothing needs
    // premultiplying. The flag makes a progressive file with an excessive number of scans fail
    // instead of taking very long.
    if (jpeg.tjDecompress2(decoder.get(), data, bytes.size(), target, width, 0, height, TJPF_RGBA, TJFLAG_LIMITSCANS)) {
        return damaged();
    }
    return bitmap;
}

/// The first `channels` bytes of each pixel, no longer premultiplied.
std::vector<std::uint8_t> StraightSamples(std::vector<Rgba> pixels, std::size_t channels) {
    Unpremultiply(pixels);
    std::vector<std::uint8_t> samples(pixels.size() * channels);
    for (std::size_t at = 0; at < pixels.size(); ++at) std::memcpy(&samples[at * channels], &pixels[at], channels);
    return samples;
}

}  // namespace

Result<Bitmap> DecodeImage(std::string_view bytes, int maxSide) {
    if (bytes.starts_with("\x89PNG")) return DecodePng(bytes, maxSide);
    if (bytes.starts_with("\xFF\xD8")) return DecodeJpeg(bytes, maxSide);
    return Failure{"the image is neither a PNG nor a JPEG"};
}

Result<std::string> EncodePng(const Bitmap& bitmap) {
    // libpng reads width times height pixels from the buffer without knowing its length, so too
    // few of them would make it read past the end.
    if (bitmap.width < 1 || bitmap.height < 1 ||
        std::ssize(bitmap.pixels) != std::int64_t{bitmap.width} * bitmap.height) {
        return Failure{"the image is empty or has the wrong number of pixels"};
    }
    const bool opaque = std::ranges::all_of(bitmap.pixels, [](Rgba pixel) { return pixel.a == 255; });
    const std::vector<std::uint8_t> straight = StraightSamples(bitmap.pixels, opaque ? 3 : 4);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound from the size and format above. The write then sets `size` to the bytes used,
    // and the resize drops the rest.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.data(), 0, nullptr)) {
        return Failure{std::string("cannot encode the PNG: ") + image.message};
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace zorvan::platform
