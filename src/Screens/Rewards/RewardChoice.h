#pragma once

#include "Screens/Kit/Place.h"

namespace zorvan {

class RewardPanel;

inline constexpr Vec2 RewardPanelSize{720, 350};

/// A reward panel of `RewardPanelSize`, for paper or a dark ground: the amber "RewardedButton", which plays the video,
/// over "NormalButton". Initialise it once it is active, or just before.
RewardPanel& AddRewardPanel(SceneObject& parent, Vec2 anchor, Vec2 offset);

}  // namespace zorvan
