#include "Atlas.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Image.h"

namespace zorvan::bake {
namespace {

constexpr int MaxSide = 4096;
/// Each sprite's edge is repeated this far, so that filtering reads neither a neighbour nor the empty sheet.
constexpr int Margin = 4;

struct Place {
    int x = 0, y = 0;
};

struct Layout {
    int width = 0, height = 0;
    std::vector<Place> places;
};

void Validate(const std::vector<Sprite>& sprites) {
    std::set<std::string> names;
    for (const auto& sprite : sprites) {
        const auto require = [&](bool holds, const char* otherwise) {
            if (!holds) throw std::runtime_error("\"" + sprite.name + "\" " + otherwise);
        };
        require(names.insert(sprite.name).second, "is listed twice");
        require(sprite.width > 0 && sprite.height > 0, "needs a width and a height");
        require(sprite.width % 2 == 0 && sprite.height % 2 == 0 && sprite.border % 2 == 0,
                "needs an even width, height and border, to be halved");
    }
}

/// Puts the sprites on shelves of the given width, the tallest first.
Layout Shelve(const std::vector<Sprite>& sprites, int shelfWidth) {
    std::vector<std::size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](auto index) { return sprites[index].height; });

    Layout layout{.places = std::vector<Place>(sprites.size())};
    Place next;
    for (const auto index : order) {
        const int width = sprites[index].width + 2 * Margin;
        if (next.x + width > shelfWidth) next = {0, layout.height};
        layout.places[index] = {next.x + Margin, next.y + Margin};
        next.x += width;
        layout.width = std::max(layout.width, next.x);
        layout.height = std::max(layout.height, next.y + sprites[index].height + 2 * Margin);
    }
    return layout;
}

/// The layout that fits the smallest square.
Layout Pack(const std::vector<Sprite>& sprites) {
    for (int side = 64; side <= MaxSide; side += 64) {
        auto layout = Shelve(sprites, side);
        if (layout.width <= side && layout.height <= side) return layout;
    }
    throw std::runtime_error("the sprites do not fit in " + std::to_string(MaxSide) + " pixels square");
}

Image Draw(const std::vector<Sprite>& sprites, const Layout& layout, int divisor) {
    Image sheet(layout.width / divisor, layout.height / divisor);
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        const auto [x, y] = layout.places[index];
        sheet.Paste(Image::Render(sprites[index], divisor), x / divisor, y / divisor, Margin / divisor);
    }
    return sheet;
}

void WriteIndex(const std::string& file, const std::vector<Sprite>& sprites, const Layout& layout) {
    nlohmann::ordered_json json{{"width", layout.width}, {"height", layout.height}};
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        const auto& sprite = sprites[index];
        json["sprites"].push_back({{"name", sprite.name},
                                   {"x", layout.places[index].x},
                                   {"y", layout.places[index].y},
                                   {"width", sprite.width},
                                   {"height", sprite.height},
                                   {"border", sprite.border}});
    }
    if (!(std::ofstream(file) << json << std::endl)) throw std::runtime_error("cannot write " + file);
}

}  // namespace

void WriteAtlas(const std::string& stem, const std::vector<Sprite>& sprites) {
    Validate(sprites);
    const auto layout = Pack(sprites);
    Draw(sprites, layout, 1).Save(stem + ".png");
    Draw(sprites, layout, 2).Save(stem + ".half.png");
    WriteIndex(stem + ".json", sprites, layout);
}

}  // namespace zorvan::bake
