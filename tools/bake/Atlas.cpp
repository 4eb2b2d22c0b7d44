/*
 * Turns a list of sprites into a folder of PNG files and a JSON index beside it. The whole list is
 * checked before anything is written, then each sprite is rendered twice from its vectors, and the
 * index comes last, so a failed drawing leaves no new index behind. Problems are thrown as
 * exceptions that name the sprite or the file.
 */
#include "Atlas.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Image.h"

namespace zorvan::bake {
namespace {

void Validate(const std::vector<Sprite>& sprites) {
    std::set<std::string> names;
    for (const auto& sprite : sprites) {
        const auto require = [&](bool holds, const char* otherwise) {
            if (!holds) throw std::runtime_error("\"" + sprite.name + "\" " + otherwise);
        };
        // Names become file names, so a repeated one would overwrite the earlier picture.
        require(names.insert(sprite.name).second, "is listed twice");
        require(sprite.width > 0 && sprite.height > 0, "needs a width and a height");
        require(sprite.width % 2 == 0 && sprite.height % 2 == 0 && sprite.border % 2 == 0,
                "needs an even width, height and border, to be halved");
    }
}

void WriteIndex(const std::string& file, const std::vector<Sprite>& sprites) {
    nlohmann::ordered_json json;
    for (const auto& sprite : sprites) {
        json["sprites"].push_back(
            {{"name", sprite.name}, {"width", sprite.width}, {"height", sprite.height}, {"border", sprite.border}});
    }
    // The flush in std::endl makes a failed write show in the stream's state before it is tested.
    if (!(std::ofstream(file) << json << std::endl)) throw std::runtime_error("cannot write " + file);
}

}  // namespace

void WriteAtlas(const std::string& stem, const std::vector<Sprite>& sprites) {
    Validate(sprites);
    std::filesystem::create_directories(stem);
    for (const auto& sprite : sprites) {
        Image::Render(sprite).Save(stem + "/" + sprite.name + ".png");
        // Drawn anew at half size, not shrunk from the pixels above.
        Image::Render(sprite, 2).Save(stem + "/" + sprite.name + ".half.png");
    }
    WriteIndex(stem + ".json", sprites);
}

}  // namespace zorvan::bake
