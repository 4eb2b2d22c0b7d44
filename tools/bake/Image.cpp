/*
 * Draws SVG text onto a cairo surface with librsvg and saves it as PNG. Render does the whole job:
 * it scales the drawing, then optionally turns it white in place and moves it to the middle in a
 * copy. Failures to draw or save are thrown with the library's own message.
 */
#include "Image.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace zorvan::bake {

Image::Image(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

Image Image::Render(const Sprite& sprite, int divisor) {
    Image image(sprite.width / divisor, sprite.height / divisor);
    // The viewport keeps the full size and the context scales it down: a sprite of 64 with divisor
    // 2 fills a surface of 32.
    const RsvgRectangle viewport{0, 0, double(sprite.width), double(sprite.height)};
    const auto context = image.NewContext();
    cairo_scale(context.get(), 1.0 / divisor, 1.0 / divisor);

    g_autoptr(GError) error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(sprite.svg.data());
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(bytes, sprite.svg.size(), &error), g_object_unref);
    if (!svg || !rsvg_handle_render_document(svg.get(), context.get(), &viewport, &error)) {
        throw std::runtime_error("cannot draw \"" + sprite.name + "\": " + error->message);
    }
    if (sprite.silhouette) image.Whiten();
    if (sprite.centred) return image.Centred();
    return image;
}

void Image::Save(const std::string& file) const {
    const auto status = cairo_surface_write_to_png(surface_.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(file + ": " + cairo_status_to_string(status));
}

Image::Context Image::NewContext() {
    return {cairo_create(surface_.get()), cairo_destroy};
}

Image Image::Centred() const {
    // Cairo may hold back drawing, so it has to be flushed before the pixels are read directly.
    cairo_surface_flush(surface_.get());
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_.get()));
    // Right and bottom are one past the last drawn pixel. If nothing is drawn, these starting
    // values give a shift of 0.
    int left = width_, right = 0, top = height_, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (pixels[y * width_ + x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    Image centred(width_, height_);
    const auto context = centred.NewContext();
    // Drawn columns 10 to 29 of 100 give (100 - 10 - 30) / 2 = 30, hence 40 to 59. Integer
    // division keeps to whole pixels, so nothing is blurred.
    cairo_set_source_surface(context.get(), surface_.get(), (width_ - left - right) / 2, (height_ - top - bottom) / 2);
    cairo_paint(context.get());
    return centred;
}

void Image::Whiten() {
    const auto context = NewContext();
    // IN keeps the alpha already there and replaces the colour, so soft edges stay soft.
    cairo_set_operator(context.get(), CAIRO_OPERATOR_IN);
    cairo_set_source_rgb(context.get(), 1, 1, 1);
    cairo_paint(context.get());
}

}  // namespace zorvan::bake
