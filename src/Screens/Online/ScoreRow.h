#pragma once

#include "Screens/Kit/Place.h"

namespace zorvan {

/// The rows of a board are all of this size.
inline constexpr Vec2 ScoreRowSize{810, 124};
/// Makes `root` a row, with a `ScoresUI`.
void BuildScoreRow(SceneObject& root);

}  // namespace zorvan
