#pragma once

#include "Engine/Scene/SceneObject.h"

namespace zorvan {
class TButton;
class TileButtonSlate;
}  // namespace zorvan

namespace zorvan::map {

/// The button of a tile of the level table, named "Tile1" and so on.
TileButtonSlate& AddTile(SceneObject& parent, int number, Vec2 position);

/// Makes `root` a button whose `body` gives way to a press, and shakes when it refuses one.
TButton& MakePressable(SceneObject& root, SceneObject& body);

}  // namespace zorvan::map
