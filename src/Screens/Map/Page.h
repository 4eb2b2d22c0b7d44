#pragma once

#include "Screens/Map/PageShape.h"

namespace zorvan {
class TileCanvas;
}

namespace zorvan::map {

/// The page of the land with this index: its scenery, its path, its tiles and its title.
TileCanvas& AddPage(SceneObject& parent, int index, const PageShape& shape);

}  // namespace zorvan::map
