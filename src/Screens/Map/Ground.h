#pragma once

#include "Screens/Map/Lands.h"
#include "Screens/Map/PageShape.h"

namespace zorvan::map {

/// The land's hills, dunes or waves, out past the edges of `stage`.
void AddGround(SceneObject& stage, const Land& land, const PageShape& shape);

}  // namespace zorvan::map
