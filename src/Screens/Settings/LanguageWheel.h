#pragma once

#include "Screens/Kit/Place.h"

namespace zorvan {

class SettingsPanelController;

/// The list of languages, each named in its own script. It comes to rest with a row in its middle, and a tapped row
/// glides there.
void AddLanguageWheel(SceneObject& parent, Place place, SettingsPanelController& settings);

}  // namespace zorvan
