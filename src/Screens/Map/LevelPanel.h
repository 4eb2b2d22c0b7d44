#pragma once

#include "Engine/Scene/SceneObject.h"

namespace zorvan::map {

/// The panel that lists the levels of a tile. It starts closed.
void AddLevelPanel(SceneObject& scene, int sortOrder);

}  // namespace zorvan::map
