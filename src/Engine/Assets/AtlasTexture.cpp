#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Atlas.h"
#include "Engine/Assets/Bitmaps.h"
#include "Engine/Assets/SpriteSheet.h"
#include "Engine/Core/Log.h"

namespace zorvan {
namespace {
/// A little over a half: slight stretching looks better than skipping pixels.
constexpr float HalveUpTo = 0.55f;
}  // namespace

TextureView AtlasTexture::ForDrawing(float magnification) {
    int halvings = 0;
    for (; magnification <= HalveUpTo && halvings + 1 < std::ssize(copies_); magnification *= 2) ++halvings;
    Copy& copy = copies_[halvings];
    if (copy.generation != SpriteSheet::Generation()) {
        const std::optional<TextureView> moved = SpriteSheet::MoveOver(copy.view, copy.generation);
        copy = {moved ? *moved : CopyToSheet(halvings), SpriteSheet::Generation()};
    }
    return copy.view;
}

TextureView AtlasTexture::CopyToSheet(int halvings) const {
    const std::string path = "Atlases/" + sprite_ + (halvings > 0 ? ".half.png" : ".png");
    const Result<std::string> bytes = Assets::Read(path);
    Result<platform::Bitmap> pixels =
        bytes ? platform::DecodeImage(*bytes, Atlas::LargestSprite) : Failure{bytes.Reason()};
    if (!pixels) {
        Log::Error("Cannot load " + path + ": " + pixels.Reason());
        return {};
    }
    for (int done = 1; done < halvings; ++done) *pixels = Halved(*pixels);
    return SpriteSheet::Add(*pixels);
}

}  // namespace zorvan
