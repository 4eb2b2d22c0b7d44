/*
 * Reads an atlas's index file into a list of sprites when the atlas is first asked for, and keeps
 * that list under the atlas's name. Only names and sizes come from the index; the textures made
 * here hold no pixels yet.
 */
#include "Engine/Assets/Atlas.h"

#include <map>
#include <stdexcept>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"

namespace zorvan {
namespace {

struct AtlasIndex {
    struct Entry {
        std::string name;
        int width = 0, height = 0, border = 0;

        void Fields(JsonFields& field) {
            field("name", name);
            field("width", width);
            field("height", height);
            field("border", border);
        }
        void OnAfterDeserialize() const {
            // Both sides must be from 2 to LargestSprite pixels, the limit that AtlasTexture also
            // decodes with.
            if (std::min(width, height) < 2 || std::max(width, height) > Atlas::LargestSprite) {
                throw std::out_of_range("\"" + name + "\" is too small or too large");
            }
        }
    };

    std::vector<Entry> sprites;

    void Fields(JsonFields& field) { field("sprites", sprites); }
};

std::map<std::string, std::vector<Sprite>, std::less<>> knownAtlases;

std::vector<Sprite> ReadAtlas(const std::string& atlas) {
    const std::string path = "Atlases/" + atlas + ".json";
    const Result<std::string> text = Assets::Read(path);
    // A missing index gives an empty list without an error line here, unlike a malformed one.
    if (!text) return {};
    const Result<AtlasIndex> index = FromJson<AtlasIndex>(*text);
    if (!index) {
        Log::Error(fmt::format("Cannot load {}: {}", path, index.Reason()));
        return {};
    }
    std::vector<Sprite> sprites;
    // The names bind by position, so they must follow the order of Entry's members.
    for (const auto& [picture, width, height, border] : index->sprites) {
        // The full name, such as "Icons/coin", serves both the lookup by name and the path of the
        // picture file.
        const std::string name = atlas + "/" + picture;
        sprites.emplace_back(std::make_shared<AtlasTexture>(name, width, height), Box{{}, Vec2(width, height)}, name,
                             border);
    }
    return sprites;
}

}  // namespace

const std::vector<Sprite>& Atlas::SpritesOf(std::string_view name) {
    auto atlas = knownAtlases.find(name);
    // An empty list is kept too, so a missing atlas is not read again. Map entries do not move, so
    // lists handed out earlier stay valid.
    if (atlas == knownAtlases.end()) atlas = knownAtlases.emplace(name, ReadAtlas(std::string(name))).first;
    return atlas->second;
}

}  // namespace zorvan
