#pragma once

namespace zorvan {

class RoulettePoolSpawner;
class SceneObject;

inline constexpr float SliceDegrees = 60;

/// Gives `disc` its layers, and the pools that fill them: colours, spokes, pictures and amounts. A slate that is not
/// turned begins straight down, and goes on anticlockwise.
RoulettePoolSpawner& AddWheelSlices(SceneObject& disc);

}  // namespace zorvan
