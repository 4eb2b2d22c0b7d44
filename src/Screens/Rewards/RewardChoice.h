#pragma once

#include "Screens/Kit/Place.h"

namespace zorvan {

class RewardPanel;

/// A reward panel as large as two rows of a dialog, for paper or a dark ground: the amber "RewardedButton", which plays
/// the video, over "NormalButton". Initialise it once it is active, or just before.
RewardPanel& AddRewardPanel(SceneObject& parent, Vec2 anchor, Vec2 offset);

}  // namespace zorvan
