#pragma once

namespace zorvan {

class SceneObject;

/// The scene "Menu": the logo above three cards that play by themselves, and every way into the game.
void BuildMenuScene(SceneObject& scene);

}  // namespace zorvan
