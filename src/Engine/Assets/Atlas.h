#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/Assets/Texture.h"

namespace zorvan {

/// A baked set of sprites. Its pixels come in two sizes, each loaded when it is first needed.
class Atlas {
public:
    explicit Atlas(std::string name) : name_(std::move(name)) {}

    /// None for an atlas that is missing or malformed.
    static const std::vector<Sprite>& SpritesOf(std::string_view name);
    /// Frees the pixels of the atlases that have not been drawn from for this long.
    static void DropPixels(double idleSeconds);

    /// Empty when they cannot be loaded.
    const platform::Bitmap& Pixels(bool halfSize);
    void NoteUse();

private:
    std::string name_;
    std::array<std::optional<platform::Bitmap>, 2> sizes_;
    double lastUse_ = 0;
};

/// The pixels of one sprite of an atlas. They go to the `SpriteSheet` at about the size they are drawn at, which keeps
/// small ones smooth.
class AtlasTexture : public Texture {
public:
    AtlasTexture(std::shared_ptr<Atlas> atlas, platform::PixelBox area) : atlas_(std::move(atlas)), area_(area) {}

    int Width() const override { return area_.width; }
    int Height() const override { return area_.height; }
    TextureView ForDrawing(float magnification) override;

private:
    struct Copy {
        TextureView view;
        unsigned generation = 0;
    };

    TextureView CopyToSheet(int halvings) const;

    std::shared_ptr<Atlas> atlas_;
    platform::PixelBox area_;
    /// By the number of times they were halved.
    std::array<Copy, 7> copies_;
};

}  // namespace zorvan
