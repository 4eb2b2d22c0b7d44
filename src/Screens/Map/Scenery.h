#pragma once

#include "Screens/Map/Lands.h"
#include "Screens/Map/PageShape.h"

namespace zorvan::map {

/// Paints a land onto `stage`: its skyline, its ground, and its props wherever they are clear of the path and tiles.
void AddScenery(SceneObject& stage, const Land& land, const PageShape& shape, const std::vector<Vec2>& path,
                const std::vector<Vec2>& tiles);

}  // namespace zorvan::map
