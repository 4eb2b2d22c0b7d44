#pragma once

namespace zorvan {

class SceneObject;

/// "ChestPopUp": a chest drops in, rattles and bursts open, and the rewards rise out of it.
void BuildChestPopUp(SceneObject& root);

}  // namespace zorvan
