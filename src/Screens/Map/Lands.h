#pragma once

#include <span>
#include <vector>

#include "Screens/Kit/Theme.h"

/// What the five pages of the map are made of.
namespace zorvan::map {

inline constexpr int TilesOnAPage = 8;

enum class Life { Still, Sways, Hops, Floats, Drifts };

/// A piece of scenery.
struct Prop {
    const char* sprite;
    float size;
    Life life = Life::Still;
    Color tint = theme::White;
};

/// One that has its own place: `x` as a fraction of half the page's width, `y` from the horizon.
struct Landmark {
    Prop prop;
    float x, y;
};

/// Ground, from a rolling edge down to the bottom of the page.
struct Band {
    /// Of the edge: 0 is the horizon and 1 the bottom of the page.
    float depth;
    float waveHeight, waveLength;
    theme::Gradient colors;
    /// It washes up and down.
    bool isWater = false;
};

struct Land {
    const char* title;
    theme::Gradient sky;
    /// From the back to the front.
    std::vector<Band> bands;
    /// Behind all the ground, and in front of it.
    std::vector<Landmark> skyline, landmarks;
    /// These find room beside the path: each sight once, and the fillers wherever there is room left.
    std::vector<Prop> sights, fillers;
    /// Strewn all over the ground.
    Prop speck;
    Color road, dashes;
    /// There is no ground to stand on, nor to cast shadows on.
    bool isWeightless = false;
    bool snows = false;
};

std::span<const Land> Lands();
/// The nearest one for a tile that no page holds.
const Land& LandOfTile(int tile);

}  // namespace zorvan::map
