/*
 * Makes sprites from two sources: single SVG files, whose root element states the size, and a JSON
 * picture set, whose fragments are wrapped into complete SVG documents. Nothing is drawn here; the
 * sprites only carry the text and the settings for rendering. Unreadable files and unknown
 * pictures throw.
 */
#include "Sprite.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace zorvan::bake {
namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// A whole-number attribute of the root element, or 0.
int RootNumber(const std::string& svg, const std::string& attribute) {
    const auto root = svg.find("<svg");
    // The leading space keeps `width` from matching inside `stroke-width`.
    const auto key = " " + attribute + "=\"";
    const auto found = svg.find(key, root);
    // A match after the root's closing bracket belongs to another element and counts as absent, as
    // does npos, which is never below the end. atoi stops at the first other character, so "64px"
    // gives 64.
    return found < svg.find('>', root) ? std::atoi(svg.c_str() + found + key.size()) : 0;
}

std::string PictureSvg(const nlohmann::json& set, const std::string& picture) {
    const auto& aliases = set.at("aliases");
    // An alias may point to another alias, so this repeats until a name is not in the list.
    if (aliases.contains(picture)) return PictureSvg(set, aliases.at(picture).at("parent"));
    if (!set.at("icons").contains(picture)) {
        throw std::runtime_error("the set " + set.at("prefix").dump() + " has no picture \"" + picture + "\"");
    }
    const auto& icon = set.at("icons").at(picture);
    // A picture's own side wins over the default of the set, which must exist either way because
    // it is looked up first.
    const auto side = [&](const char* key) { return icon.value(key, set.at(key)).dump(); };
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 )" + side("width") + " " + side("height") + "\">" +
           icon.at("body").get<std::string>() + "</svg>";
}

}  // namespace

Sprite ReadDrawing(const std::filesystem::path& file) {
    const auto svg = ReadText(file);
    return {.name = file.stem(),
            .svg = svg,
            .width = RootNumber(svg, "width"),
            .height = RootNumber(svg, "height"),
            .border = RootNumber(svg, "data-border")};
}

std::vector<Sprite> ReadPictures(const std::filesystem::path& file, std::span<const std::string> entries, int size) {
    const auto set = nlohmann::json::parse(ReadText(file));
    std::vector<Sprite> sprites;
    for (const auto& entry : entries) {
        const auto equals = entry.find('=');
        const auto picture = equals == std::string::npos ? entry : entry.substr(equals + 1);
        // "car=sedan" gives the name "car" and the picture "sedan". Without an equals sign, substr
        // gets npos and the whole entry serves as both.
        sprites.push_back({.name = entry.substr(0, equals),
                           .svg = PictureSvg(set, picture),
                           .width = size,
                           .height = size,
                           .centred = true});
    }
    return sprites;
}

}  // namespace zorvan::bake
