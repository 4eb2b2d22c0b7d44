#include "Engine/Assets/Atlas.h"

#include <map>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/Time.h"

namespace zorvan {
namespace {

/// A little over a half: slight stretching looks better than skipping pixels.
constexpr float HalfSizeUpTo = 0.55f;

struct AtlasIndex {
    struct Entry {
        std::string name;
        float x = 0, y = 0, width = 0, height = 0, border = 0;

        void Fields(JsonFields& field) {
            field("name", name);
            field("x", x);
            field("y", y);
            field("width", width);
            field("height", height);
            field("border", border);
        }
    };

    int width = 0, height = 0;
    std::vector<Entry> sprites;

    void Fields(JsonFields& field) {
        field("width", width);
        field("height", height);
        field("sprites", sprites);
    }
};

struct KnownAtlas {
    std::shared_ptr<Atlas> texture;
    std::vector<Sprite> sprites;
};

std::map<std::string, KnownAtlas, std::less<>> knownAtlases;

KnownAtlas ReadAtlas(const std::string& name) {
    const std::string path = "Atlases/" + name + ".json";
    const Result<std::string> text = Assets::Read(path);
    if (!text) return {};
    const Result<AtlasIndex> index = FromJson<AtlasIndex>(*text);
    if (!index || index->width <= 0 || index->height <= 0) {
        Log::Error(fmt::format("Cannot load {}: {}", path, index ? "it has no size" : index.Reason()));
        return {};
    }
    KnownAtlas atlas{std::make_shared<Atlas>(name, index->width, index->height)};
    for (const auto& [sprite, x, y, width, height, border] : index->sprites) {
        atlas.sprites.emplace_back(atlas.texture, Box{{x, y}, {x + width, y + height}}, name + "/" + sprite, border);
    }
    return atlas;
}

std::unique_ptr<platform::GpuTexture> LoadPixels(const std::string& path) {
    const Result<std::string> bytes = Assets::Read(path);
    const Result<platform::Bitmap> bitmap = bytes ? platform::DecodeImage(*bytes) : Failure{bytes.Reason()};
    if (bitmap) return Upload(*bitmap);
    Log::Error(fmt::format("Cannot load {}: {}", path, bitmap.Reason()));
    return nullptr;
}

}  // namespace

const std::vector<Sprite>& Atlas::SpritesOf(std::string_view name) {
    auto atlas = knownAtlases.find(name);
    if (atlas == knownAtlases.end()) atlas = knownAtlases.emplace(name, ReadAtlas(std::string(name))).first;
    return atlas->second.sprites;
}

void Atlas::DropPixels(double idleSeconds) {
    for (const auto& [name, atlas] : knownAtlases) {
        if (!atlas.texture) continue;
        for (Pixels& pixels : atlas.texture->sizes_) {
            if (pixels.texture && Time::Real() - pixels.lastDrawn >= idleSeconds) pixels = {};
        }
    }
}

platform::GpuTexture* Atlas::ForDrawing(float magnification) {
    const bool half = magnification <= HalfSizeUpTo;
    Pixels& pixels = sizes_[half];
    if (!std::exchange(pixels.requested, true))
        pixels.texture = LoadPixels("Atlases/" + name_ + (half ? ".half.png" : ".png"));
    pixels.lastDrawn = Time::Real();
    return pixels.texture.get();
}

}  // namespace zorvan
