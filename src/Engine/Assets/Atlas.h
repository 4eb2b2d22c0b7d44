#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/Assets/Texture.h"

namespace zorvan {

/// The baked sets of sprites.
struct Atlas {
    static constexpr int LargestSprite = 2046;

    /// None for an atlas that is missing or malformed.
    static const std::vector<Sprite>& SpritesOf(std::string_view name);
};

/// The pixels of one sprite of an atlas. They are loaded when it is first drawn, straight to the `SpriteSheet` and at
/// about the size they are drawn at, which keeps small ones smooth.
class AtlasTexture : public Texture {
public:
    AtlasTexture(std::string sprite, int width, int height)
        : sprite_(std::move(sprite)), width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    TextureView ForDrawing(float magnification) override;
    /// Those kept to be copied at another size.
    static void ForgetRecentPictures();

private:
    struct Copy {
        TextureView view;
        unsigned generation = 0;
    };

    TextureView CopyToSheet(int halvings) const;

    std::string sprite_;
    int width_, height_;
    /// By the number of times they were halved.
    std::array<Copy, 7> copies_;
};

}  // namespace zorvan
