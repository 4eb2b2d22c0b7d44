#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/Assets/Texture.h"
#include "Engine/Core/Task.h"

namespace zorvan {

/// Where a picture lies in the atlas, in pixels from the top left.
struct SpritePackerData {
    explicit SpritePackerData(std::string name, Box rect = {}, Vec2 mainTextureRect = {}) : Name(std::move(name)) {
        SetRect(rect, mainTextureRect);
    }

    std::string Name;
    Box Rect;

    /// From fractions of an atlas of that size.
    void SetRect(Box rect, Vec2 mainTextureRect) { Rect = {rect.min * mainTextureRect, rect.max * mainTextureRect}; }
};

/// Packs named pictures into one texture, so that a list of them is drawn in one go.
class TexturePacker {
public:
    /// Shared by all packers, and emptied by each new one.
    static inline std::map<std::string, SpritePackerData> spritesData;

    /// The size is what the atlas reports until it is first packed, which makes it as large as it needs to be.
    TexturePacker(int width, int height);

    /// Each pack makes a new one, so sprites that were cut earlier stay right.
    std::shared_ptr<MemoryTexture> AtlasTexture;
    /// Every picture that was added, in that order.
    std::vector<std::pair<std::string, platform::Bitmap>> TexturesHelper;
    /// Where the last pack put each of them, in fractions of the atlas.
    std::vector<Box> Rects;

    /// A name keeps its first picture.
    void AddTexture(const std::string& name, platform::Bitmap texture);
    /// Pictures shrink when there is no room for all of them. The task has ended already.
    Task<> PackTextures(int padding, int maximumAtlasSize);
    void SetRects(std::vector<Box> rects);

    /// No picture for a name that has not been packed.
    Sprite GetImage(const std::string& name) const;
    Vec2 GetAtlasSize() const { return size_; }

private:
    Vec2 size_;
};

/// The largest square in the middle of `picture`, made no larger than `maxSide`.
platform::Bitmap Thumbnail(const platform::Bitmap& picture, int maxSide);

}  // namespace zorvan
