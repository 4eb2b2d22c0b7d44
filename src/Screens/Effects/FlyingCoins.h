#pragma once

namespace zorvan {

class SceneObject;

/// The object that carries the `ParticleManager`, with the canvas on which its coins fly.
void BuildFlyingCoins(SceneObject& root);

}  // namespace zorvan
