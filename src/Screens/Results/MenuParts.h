#pragma once

#include <string>

#include "Screens/Kit/Place.h"

namespace zorvan {

class AnimTButton;
class ArcadeButtonUI;

/// An amber button with the lives on its top right corner and their countdown on its lower edge.
ArcadeButtonUI& AddArcadeButton(SceneObject& parent, std::string name, Place place, std::string text);

/// The medal of the player's league, which opens the statistics.
AnimTButton& AddLeagueButton(SceneObject& parent, std::string name, Place place);

}  // namespace zorvan
