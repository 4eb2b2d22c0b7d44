/*
 * Chooses positions for props without a random generator. Plant first reserves circles for the
 * path, the tiles and the page buttons, then lets sights and after them fillers look for room
 * among what is taken. Strew spreads small specks over the ground without checking for room.
 */
#include "Screens/Map/Planting.h"

#include <algorithm>

namespace zorvan::map {
namespace {

/// Points that cover a rectangle evenly, in no visible order.
Vec2 Scattered(const Box& area, int index) {
    // Only the fractional parts count: index 1 gives about 0.255 across and 0.070 up.
    return area.At({std::fmod(0.5f + index * 0.7548777f, 1.0f), std::fmod(0.5f + index * 0.5698403f, 1.0f)});
}

/// Keeps track of the ground that is taken.
class Plot {
public:
    void Reserve(Vec2 center, float radius) { taken_.push_back({center, radius}); }

    /// Plants `prop` at the roomiest of `tries` spots of `area`, if that leaves `margin` around it.
    void Try(const Prop& prop, const Box& area, int tries, float margin) {
        Vec2 best;
        float most = 0;
        for (; tries > 0; --tries) {
            // The counter runs on from one prop to the next, so each search looks at fresh spots.
            const Vec2 spot = Scattered(area, ++tried_);
            if (const float room = RoomAt(spot); room > most) best = spot, most = room;
        }
        // A filler of size 100 with a margin of 24 needs 74 units of room; otherwise it is left
        // out.
        if (most < prop.size / 2 + margin) return;
        Reserve(best, prop.size / 2);
        planted.push_back({prop, best});
    }

    std::vector<Planted> planted;

private:
    // The distance to the edge of the nearest circle, negative inside one and capped at Outskirts.
    float RoomAt(Vec2 spot) const {
        float room = Outskirts;
        for (const auto& [center, radius] : taken_) room = std::min(room, Distance(spot, center) - radius);
        return room;
    }

    std::vector<std::pair<Vec2, float>> taken_;
    int tried_ = 0;
};

}  // namespace

std::vector<Planted> Plant(const Land& land, const PageShape& shape, const std::vector<Vec2>& path,
                           const std::vector<Vec2>& tiles) {
    Plot plot;
    for (std::size_t index = 0; index < path.size(); index += 3) plot.Reserve(path[index], 44);
    for (const Vec2 tile : tiles) plot.Reserve(tile, 125);

    const float half = shape.size.x / 2, top = shape.horizon - 90;
    // The page buttons.
    for (const float x : {110 - half, half - 110}) plot.Reserve({x, shape.banner + 86 - shape.size.y / 2}, 110);
    // Sights choose before the fillers and get 120 tries each. Their margin of -10 allows a slight
    // overlap.
    for (const Prop& sight : land.sights) {
        const float inset = sight.size / 2;
        plot.Try(sight, {{inset - half + 10, shape.floor + inset}, {half - inset - 10, top}}, 120, -10);
    }
    // The first 24 go on the page, the next 24 to its left and the last 24 to its right, where
    // they stand further apart. The land needs at least one filler, or the remainder would divide
    // by zero.
    for (int index = 0; index < 72; ++index) {
        const Prop& filler = land.fillers[index % land.fillers.size()];
        const Box page{{40 - half, shape.floor + filler.size / 2}, {half - 40, top}};
        const Box left{{-Outskirts, -shape.size.y / 2}, {-half - 100, top}},
            right{{half + 100, left.min.y}, {Outskirts, top}};
        plot.Try(filler, std::array{page, left, right}[index / 24], 6, index < 24 ? 24 : 90);
    }
    // Orders by the foot, highest first, so that nearer props are drawn over those behind.
    std::ranges::sort(plot.planted, {}, [](const Planted& one) { return one.prop.size / 2 - one.position.y; });
    return plot.planted;
}

std::vector<Planted> Strew(const Land& land, const PageShape& shape) {
    const float reach = shape.size.y * 0.62f;
    const Box area{{-Outskirts, -reach}, {Outskirts, land.isWeightless ? reach : shape.horizon - 150}};
    std::vector<Planted> specks;
    // One speck for every 70000 square units: 95 for a portrait page with ground.
    for (int index = 0; index < area.Width() * area.Height() / 70000; ++index) {
        specks.push_back({land.speck, Scattered(area, index) + Vec2{70, 0}.Rotated(index * index * 37)});
        specks.back().prop.size *= 0.7f + 0.15f * (index % 4);
    }
    return specks;
}

}  // namespace zorvan::map
