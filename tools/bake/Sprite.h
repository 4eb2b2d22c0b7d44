#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace zorvan::bake {

/// A vector picture and the size that it is baked at.
struct Sprite {
    std::string name;
    std::string svg;
    int width = 0;
    int height = 0;
    int border = 0;           ///< The nine-slice inset.
    bool centred = false;     ///< What is drawn is moved to the middle: the sets stand vehicles on the bottom edge.
    bool silhouette = false;  ///< Only its shape is kept, in white.
};

/// One of our own SVG files, named after the file. Its root gives `width`, `height` and, optionally, `data-border`.
Sprite ReadDrawing(const std::filesystem::path& file);

/// Square pictures from the `icons.json` of a picture set. An entry is `picture` or `name=picture`.
std::vector<Sprite> ReadPictures(const std::filesystem::path& file, std::span<const std::string> entries, int size);

}  // namespace zorvan::bake
