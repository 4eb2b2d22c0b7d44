#pragma once

#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/Scene/Component.h"

/// The pieces that a wheel lays out for each slice. Each turns its own object about the wheel's middle.
namespace zorvan {

class Image;
class Text;
struct Roulette_Loot;

/// The back of a slice.
class RouletteSlate : public Component {
public:
    /// Filled radially.
    Handle<Image> BackImage;

    /// The slice begins at `rotation` degrees and takes the fraction `size` of the turn.
    void Initialize(float rotation, float size);
};

/// The front of a slice: its prize's picture, its amount, or both.
class RouletteSlate_Text : public Component {
public:
    Handle<Text> RewardText;
    Handle<Image> RewardImage;
    /// The pictures of coin prizes, from tier 1.
    std::vector<Sprite> CoinsSprites;
    /// The picture of a prize of nothing, which no coin picture may stand for.
    Sprite NothingSprite;

    void Initialize(float rotation, const Roulette_Loot& data, float size);
};

}  // namespace zorvan
