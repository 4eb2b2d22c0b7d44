#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Platform/Bitmap.h"

namespace zorvan {

class Texture;

/// A picture: a named part of a baked atlas, as in "Icons/coin", or a part of a texture made at run time. Cheap to
/// copy. A baked sprite's pixels are loaded when it is first drawn.
class Sprite {
public:
    /// No picture.
    Sprite() = default;
    /// A name that no atlas has gives no picture, and one error line.
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    /// The pixels `area` (from the top left) of `texture`.
    Sprite(std::shared_ptr<Texture> texture, Box area, std::string name, float border = 0);

    static bool Exists(std::string_view name);
    /// The sprites of an atlas, in the order they were listed.
    static std::vector<Sprite> AllOf(std::string_view atlas);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty for no picture.
    const std::string& Name() const;
    /// In pixels at full size.
    Vec2 Size() const;
    /// The inset of the nine slices, in pixels at full size; 0 for a plain picture.
    float Border() const;
    /// Texture coordinates: `min` is the picture's lower left corner.
    Box Uv() const;
    Texture* GetTexture() const;

    static Sprite FromText(std::string_view name) { return Sprite(name); }
    const std::string& ToText() const { return Name(); }

private:
    struct Data;

    std::shared_ptr<const Data> data_;
};

}  // namespace zorvan
