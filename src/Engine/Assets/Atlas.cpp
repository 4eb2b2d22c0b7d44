#include "Engine/Assets/Atlas.h"

#include <map>
#include <stdexcept>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/Time.h"

namespace zorvan {
namespace {

constexpr int LargestAtlasSide = 4096;

struct AtlasIndex {
    struct Entry {
        std::string name;
        int x = 0, y = 0, width = 0, height = 0, border = 0;

        void Fields(JsonFields& field) {
            field("name", name);
            field("x", x);
            field("y", y);
            field("width", width);
            field("height", height);
            field("border", border);
        }
        void OnAfterDeserialize() const {
            const bool inRange = std::min({x, y}) >= 0 && std::min(width, height) >= 2 &&
                                 std::max({x, y, width, height}) <= LargestAtlasSide;
            if (!inRange) throw std::out_of_range("\"" + name + "\" is not within the atlas");
        }
    };

    std::vector<Entry> sprites;

    void Fields(JsonFields& field) { field("sprites", sprites); }
};

struct KnownAtlas {
    std::shared_ptr<Atlas> atlas;
    std::vector<Sprite> sprites;
};

std::map<std::string, KnownAtlas, std::less<>> knownAtlases;

KnownAtlas ReadAtlas(const std::string& name) {
    const std::string path = "Atlases/" + name + ".json";
    const Result<std::string> text = Assets::Read(path);
    if (!text) return {};
    const Result<AtlasIndex> index = FromJson<AtlasIndex>(*text);
    if (!index) {
        Log::Error(fmt::format("Cannot load {}: {}", path, index.Reason()));
        return {};
    }
    KnownAtlas known{std::make_shared<Atlas>(name)};
    for (const auto& [sprite, x, y, width, height, border] : index->sprites) {
        const auto texture = std::make_shared<AtlasTexture>(known.atlas, platform::PixelBox{x, y, width, height});
        known.sprites.emplace_back(texture, Box{{}, Vec2(width, height)}, name + "/" + sprite, border);
    }
    return known;
}

platform::Bitmap LoadPixels(const std::string& path) {
    const Result<std::string> bytes = Assets::Read(path);
    Result<platform::Bitmap> bitmap = bytes ? platform::DecodeImage(*bytes, LargestAtlasSide) : Failure{bytes.Reason()};
    if (bitmap) return std::move(*bitmap);
    Log::Error(fmt::format("Cannot load {}: {}", path, bitmap.Reason()));
    return {};
}

}  // namespace

const std::vector<Sprite>& Atlas::SpritesOf(std::string_view name) {
    auto atlas = knownAtlases.find(name);
    if (atlas == knownAtlases.end()) atlas = knownAtlases.emplace(name, ReadAtlas(std::string(name))).first;
    return atlas->second.sprites;
}

void Atlas::DropPixels(double idleSeconds) {
    for (const auto& [name, known] : knownAtlases) {
        if (known.atlas && Time::Real() - known.atlas->lastUse_ >= idleSeconds) known.atlas->sizes_ = {};
    }
}

const platform::Bitmap& Atlas::Pixels(bool halfSize) {
    std::optional<platform::Bitmap>& pixels = sizes_[halfSize];
    if (!pixels) pixels = LoadPixels("Atlases/" + name_ + (halfSize ? ".half.png" : ".png"));
    return *pixels;
}

void Atlas::NoteUse() {
    lastUse_ = Time::Real();
}

}  // namespace zorvan
