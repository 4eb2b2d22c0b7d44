#pragma once

#include "Screens/Kit/Place.h"

namespace zorvan {

class RewardSlate;

/// Gives `slate` its group and, under `parent`, its plain and its shining picture.
void AddRewardPictures(RewardSlate& slate, SceneObject& parent, Place place);

}  // namespace zorvan
