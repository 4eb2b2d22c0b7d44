#pragma once

namespace zorvan {

class SceneObject;

/// The level map: five lands of eight tiles, each laid out for portrait and for landscape.
void BuildLevelsMenu(SceneObject& scene);

}  // namespace zorvan
