#pragma once

namespace zorvan {

class SceneObject;

/// The "SettingsPopUp": four switches above the wheel of languages, with privacy and sharing below.
void BuildSettingsPopUp(SceneObject& root);

}  // namespace zorvan
