#pragma once

#include <optional>

#include "Engine/Assets/Texture.h"

namespace zorvan {

/// The sprites in use, from whatever atlas, side by side in one texture, so that they can share a draw call however
/// they overlap. When it runs over into another texture, it starts afresh with the next picture, to which the sprites
/// that it shows move over on the graphics device rather than being loaded again. The texture that it ran over into
/// goes on, since it holds only sprites that were in use.
class SpriteSheet {
public:
    /// The view is good while `Generation` stays the same.
    static TextureView Add(const platform::Bitmap& sprite);
    /// A view of the generation before, moved over in the first picture of this one. Nothing when it is too late or
    /// the device cannot, and then the sprite must be added again.
    static std::optional<TextureView> MoveOver(const TextureView& view, unsigned generation);
    /// Never 0.
    static unsigned Generation();

    static void BeginPicture();
    /// What has been moved over has reached the device by now.
    static void EndPicture();
    static void Release();
};

}  // namespace zorvan
