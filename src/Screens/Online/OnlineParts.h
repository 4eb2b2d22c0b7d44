#pragma once

#include "Screens/Kit/Place.h"

namespace zorvan {

/// A ring of dots that turns, for as long as the database or the sign-in is being waited for.
void AddWaitingRing(SceneObject& parent, Place place);

/// The rows of a board are all of this size.
inline constexpr Vec2 ScoreRowSize{810, 124};
/// Makes `root` a row, with a `ScoresUI`.
void BuildScoreRow(SceneObject& root);

}  // namespace zorvan
