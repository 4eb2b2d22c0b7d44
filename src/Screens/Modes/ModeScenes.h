#pragma once

namespace zorvan {

class SceneObject;

/// The scenes "MovesGame", "TimeGame" and "ArcadeGame".
void BuildMovesGame(SceneObject& scene);
void BuildTimeGame(SceneObject& scene);
void BuildArcadeGame(SceneObject& scene);

}  // namespace zorvan
