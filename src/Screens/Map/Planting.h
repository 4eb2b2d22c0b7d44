#pragma once

#include "Screens/Map/Lands.h"
#include "Screens/Map/PageShape.h"

/// Finds places for scenery. The same land, shape and path always give the same places.
namespace zorvan::map {

struct Planted {
    Prop prop;
    Vec2 position;
};

/// The land's sights and fillers, clear of the path, the tiles and each other, from the back to the front.
std::vector<Planted> Plant(const Land& land, const PageShape& shape, const std::vector<Vec2>& path,
                           const std::vector<Vec2>& tiles);
/// The land's specks.
std::vector<Planted> Strew(const Land& land, const PageShape& shape);

}  // namespace zorvan::map
