#include "Engine/Assets/Atlas.h"
#include "Engine/Assets/Bitmaps.h"
#include "Engine/Assets/SpriteSheet.h"

namespace zorvan {
namespace {
/// A little over a half: slight stretching looks better than skipping pixels.
constexpr float HalveUpTo = 0.55f;
}  // namespace

TextureView AtlasTexture::ForDrawing(float magnification) {
    int halvings = 0;
    for (; magnification <= HalveUpTo && halvings + 1 < std::ssize(copies_); magnification *= 2) ++halvings;
    atlas_->NoteUse();
    Copy& copy = copies_[halvings];
    if (copy.generation != SpriteSheet::Generation()) copy = {CopyToSheet(halvings), SpriteSheet::Generation()};
    return copy.view;
}

TextureView AtlasTexture::CopyToSheet(int halvings) const {
    const int divisor = halvings > 0 ? 2 : 1;
    const platform::Bitmap& pixels = atlas_->Pixels(halvings > 0);
    if (pixels.pixels.empty()) return {};
    platform::Bitmap sprite =
        Cropped(pixels, {area_.x / divisor, area_.y / divisor, area_.width / divisor, area_.height / divisor});
    for (int done = 1; done < halvings; ++done) sprite = Halved(sprite);
    return SpriteSheet::Add(sprite);
}

}  // namespace zorvan
