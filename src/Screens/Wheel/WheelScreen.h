#pragma once

namespace zorvan {

class SceneObject;

/// The pop-up of the prize wheel.
void BuildRoulettePopUp(SceneObject& root);

}  // namespace zorvan
