#pragma once

#include "Screens/Kit/Place.h"

namespace zorvan {

class SceneObject;

/// In developer mode, puts the frame rate and a simulated notch over every scene from now on, for the whole run.
void StartDeveloperTools();
/// In developer mode, a button that opens the debug panel. The panel and the frame rate outlive the scene.
void AddDeveloperButton(SceneObject& stage, Place place);

}  // namespace zorvan
