/*
 * Paints paragraphs into textures and shares them through a cache keyed by recipe. `Of` finds or
 * paints a picture, `AddTo` adds its quads to a mesh, and `ForDrawing` stamps it with the number
 * of the current screen picture. `Trim` ends that number and uses the stamps to choose what to
 * free. `cachedBytes` has to change with each insertion and removal, or `Trim` would work with a
 * wrong total.
 */
#include "Engine/Lettering/TextPicture.h"

#include <algorithm>
#include <unordered_map>

#include "Engine/Assets/Bitmaps.h"
#include "Platform/Device.h"

namespace zorvan {
namespace {

struct RecipeHash {
    std::size_t operator()(const TextPicture::Recipe& recipe) const {
        // The outline width is left out, so recipes that differ only there collide and are told
        // apart by equality.
        return ParagraphHash()(recipe.paragraph) ^ std::hash<float>()(recipe.density);
    }
};

std::unordered_map<TextPicture::Recipe, std::shared_ptr<TextPicture>, RecipeHash> textPictures;
/// Counts the calls of `Trim`, and so the pictures of the screen.
unsigned screenPicture = 0;
bool cacheHasGrown = false;
/// Of all the pictures in the cache.
std::size_t cachedBytes = 0;

}  // namespace

TextPicture::TextPicture(const Recipe& recipe) : density_(recipe.density) {
    // Each call puts its bitmap below the previous one, with `height_` as the next free row.
    // Letters of 120 by 30 and an outline of 126 by 36 make a texture of 126 by 66, with the
    // outline from row 30.
    const auto paint = [&](Layer& layer, float spread) {
        auto [bitmap, margin] = platform::device.typesetter->Paint(recipe.paragraph, density_, spread);
        layer = {{Vec2(0, height_), Vec2(bitmap.width, height_ + bitmap.height)}, static_cast<float>(margin)};
        width_ = std::max(width_, bitmap.width);
        height_ += bitmap.height;
        return std::move(bitmap);
    };
    // The letters have to be painted first, because they are written at row 0 and the outline
    // right below them.
    const platform::Bitmap letters = paint(letters_, 0);
    const platform::Bitmap outline =
        recipe.outlineWidth > 0 ? paint(outline_, recipe.outlineWidth) : platform::Bitmap{};
    pixels_ = platform::device.graphics->CreateTexture(width_, height_);
    // The letters are the narrower of the two, and filtering reads just beyond them.
    pixels_->Write(0, 0, Cropped(letters, {0, 0, width_, letters.height}));
    if (outline.height > 0) pixels_->Write(0, letters.height, outline);
}

std::shared_ptr<TextPicture> TextPicture::Of(const Recipe& recipe) {
    if (const auto known = textPictures.find(recipe); known != textPictures.end()) return known->second;
    cacheHasGrown = true;
    const auto& picture = textPictures[recipe] = std::make_shared<TextPicture>(recipe);
    cachedBytes += picture->Bytes();
    return picture;
}

void TextPicture::Trim(std::size_t spareBytes) {
    // Pictures drawn since the last call carry this number and are kept whatever their size. Later
    // draws get the next one.
    const unsigned current = screenPicture++;
    // Until the whole cache outgrows the room for spare pictures, none of them has to go.
    if (!std::exchange(cacheHasGrown, false) || cachedBytes <= spareBytes) return;
    std::vector<decltype(textPictures)::iterator> spare;
    for (auto entry = textPictures.begin(); entry != textPictures.end(); ++entry) {
        if (entry->second->lastDrawn_ != current) spare.push_back(entry);
    }
    // The most recently drawn come first, so they get the spare room.
    std::ranges::sort(spare, std::greater(), [](const auto& entry) { return entry->second->lastDrawn_; });
    std::size_t bytes = 0;
    for (const auto& entry : spare) {
        // The sum also counts pictures that are freed, so all staler ones go too: with room for
        // 10, sizes 6, 5 and 1 keep only the 6.
        if ((bytes += entry->second->Bytes()) <= spareBytes) continue;
        cachedBytes -= entry->second->Bytes();
        // Erasing from an unordered map leaves the other collected iterators valid. A text that
        // still holds the picture keeps it alive.
        textPictures.erase(entry);
    }
}

void TextPicture::ReleaseAll() {
    textPictures.clear();
    cachedBytes = 0;
}

void TextPicture::AddTo(Mesh& mesh, Vec2 corner, Color color, Color outlineColor) const {
    // The outline goes in before the letters, which then cover it. Its alpha is multiplied by
    // theirs so that both fade together: 0.8 with letters at 0.5 gives 0.4.
    if (!outline_.area.IsEmpty()) AddLayer(mesh, outline_, corner, outlineColor.WithAlpha(outlineColor.a * color.a));
    AddLayer(mesh, letters_, corner, color);
}

TextureView TextPicture::ForDrawing(float) {
    lastDrawn_ = screenPicture;
    return {pixels_.get()};
}

void TextPicture::AddLayer(Mesh& mesh, const Layer& layer, Vec2 corner, Color color) const {
    // Moves the quad out by the margin, so that the paragraph itself starts at `corner`. With
    // margin 4, height 40 and density 2, the quad reaches from 18 units below the corner to 2
    // above.
    const Vec2 min = corner + Vec2{-layer.margin, layer.margin - layer.area.Height()} / density_;
    const Vec2 texel{1.0f / width_, 1.0f / height_};
    // Bitmap rows count downwards and the mesh's y upwards, so the quad's lower left corner takes
    // the layer's last row.
    mesh.AddQuad({min, min + layer.area.Size() / density_}, color,
                 {layer.area.At({0, 1}) * texel, layer.area.At({1, 0}) * texel});
}

}  // namespace zorvan
