// Turns vector art into the images that the game loads. cmake/Art.cmake runs it.

#include <iostream>
#include <stdexcept>

#include "Atlas.h"
#include "Image.h"

namespace zorvan::bake {
namespace {

constexpr auto Usage = R"(usage:
  bake pictures    STEM ICONS.json SIZE [NAME=]PICTURE...   an atlas of pictures from a set
  bake silhouettes STEM ICONS.json SIZE [NAME=]PICTURE...   the same, as white shapes
  bake drawings    STEM FILE.svg...                         an atlas of SVG files
  bake image       FILE.png FILE.svg                        a single image
)";

// For sets the inputs are the JSON file, the size and then at least one entry, hence more than
// two. An unknown kind and too few inputs both end in the usage text.
std::vector<Sprite> ReadSprites(const std::string& kind, std::span<const std::string> inputs) {
    std::vector<Sprite> sprites;
    if (kind == "drawings") {
        for (const auto& file : inputs) sprites.push_back(ReadDrawing(file));
    } else if ((kind == "pictures" || kind == "silhouettes") && inputs.size() > 2) {
        sprites = ReadPictures(inputs[0], inputs.subspan(2), std::stoi(inputs[1]));
        // Silhouettes are read just like pictures; only this flag, acted on when rendering, sets
        // them apart.
        for (auto& sprite : sprites) sprite.silhouette = kind == "silhouettes";
    } else {
        throw std::runtime_error(Usage);
    }
    return sprites;
}

void Bake(const std::string& kind, const std::string& output, std::span<const std::string> inputs) {
    if (kind == "image") {
        // A single image skips the atlas and its checks, so odd sizes are accepted and neither
        // half-size copy nor index is written.
        Image::Render(ReadDrawing(inputs.front())).Save(output);
    } else {
        WriteAtlas(output, ReadSprites(kind, inputs));
    }
}

}  // namespace
}  // namespace zorvan::bake

int main(int argc, char** argv) {
    // Kind, output and one input are the least that any kind needs, so Bake can take the first
    // input unchecked.
    if (argc < 4) {
        std::cerr << zorvan::bake::Usage;
        return 2;
    }
    try {
        // The temporary vector lives until Bake returns, which keeps the spans into it valid.
        zorvan::bake::Bake(argv[1], argv[2], std::vector<std::string>(argv + 3, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "error: baking " << std::filesystem::path(argv[2]).stem().string() << ": " << error.what() << '\n';
        // Status 1 means that baking failed, 2 that arguments were missing.
        return 1;
    }
}
