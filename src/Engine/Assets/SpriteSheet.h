#pragma once

#include "Engine/Assets/Texture.h"

namespace zorvan {

/// The sprites in use, from whatever atlas, side by side in one texture, so that they can share a draw call however
/// they overlap. When it runs over into another texture, it starts afresh with the next picture.
class SpriteSheet {
public:
    /// The view is good while `Generation` stays the same.
    static TextureView Add(const platform::Bitmap& sprite);
    /// Never 0.
    static unsigned Generation();

    static void BeginPicture();
    static void Release();
};

}  // namespace zorvan
