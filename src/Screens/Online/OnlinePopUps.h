#pragma once

namespace zorvan {

class SceneObject;

/// The invitation to sign in.
void BuildLoginPopUp(SceneObject& root);
/// The ranking, with its weekly and its global board.
void BuildLeaderboardPopUp(SceneObject& root);

}  // namespace zorvan
