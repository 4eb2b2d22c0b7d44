/*
 * Sprites are handles to shared, unchanging data, or to none for no picture. Making one by name
 * looks it up in its atlas and shares the data found there, so two sprites of one baked name
 * compare equal. The getters give empty or zero values when there is no data.
 */
#include "Engine/Assets/Sprite.h"

#include <algorithm>
#include <set>

#include "Engine/Assets/Atlas.h"
#include "Engine/Core/Log.h"

namespace zorvan {
namespace {

std::set<std::string> reportedSprites;

const Sprite* FindSprite(std::string_view name) {
    // "Icons/coin" is looked for in the atlas "Icons". A name without a slash is taken whole as
    // the atlas name.
    const std::vector<Sprite>& sprites = Atlas::SpritesOf(name.substr(0, name.find('/')));
    const auto sprite = std::ranges::find(sprites, name, &Sprite::Name);
    return sprite == sprites.end() ? nullptr : &*sprite;
}

}  // namespace

struct Sprite::Data {
    std::shared_ptr<Texture> texture;
    Box area;
    std::string name;
    float border;
};

Sprite::Sprite(std::string_view name) {
    if (name.empty()) return;
    if (const Sprite* sprite = FindSprite(name)) {
        // The set takes a name once, so a missing sprite that is asked for repeatedly logs a
        // single line.
        data_ = sprite->data_;
    } else if (reportedSprites.emplace(name).second) {
        Log::Error("There is no sprite named \"" + std::string(name) + "\"");
    }
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Box area, std::string name, float border) {
    if (texture && !area.IsEmpty()) data_ = std::make_shared<Data>(std::move(texture), area, std::move(name), border);
}

bool Sprite::Exists(std::string_view name) {
    return FindSprite(name) != nullptr;
}

std::vector<Sprite> Sprite::AllOf(std::string_view atlas) {
    return Atlas::SpritesOf(atlas);
}

const std::string& Sprite::Name() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    return data_ ? data_->name : none;
}

Vec2 Sprite::Size() const {
    return data_ ? data_->area.Size() : Vec2{};
}

float Sprite::Border() const {
    return data_ ? data_->border : 0;
}

Box Sprite::Uv() const {
    if (!data_) return {};
    const Vec2 texel{1.0f / data_->texture->Width(), 1.0f / data_->texture->Height()};
    // Areas count down from the top, so the lower left corner has the larger y: a whole texture
    // gives min (0, 1) and max (1, 0).
    return {data_->area.At({0, 1}) * texel, data_->area.At({1, 0}) * texel};
}

Texture* Sprite::GetTexture() const {
    return data_ ? data_->texture.get() : nullptr;
}

}  // namespace zorvan
