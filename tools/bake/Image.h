#pragma once

#include <memory>
#include <string>

#include <cairo.h>

#include "Sprite.h"

namespace zorvan::bake {

/// Pixels to draw on, transparent at first.
class Image {
public:
    Image(int width, int height);

    /// Renders the sprite from its vectors, at its size divided by `divisor`.
    static Image Render(const Sprite& sprite, int divisor = 1);

    void Save(const std::string& file) const;

private:
    using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    Context NewContext();
    Image Centred() const;
    void Whiten();

    int width_;
    int height_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace zorvan::bake
