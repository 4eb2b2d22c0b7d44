#pragma once

namespace zorvan {

class SceneObject;

/// The pop-up that lists the quests.
void BuildQuestPopUp(SceneObject& root);

/// A mark on the corner of `button`, while a quest waits to be collected.
void AddQuestLight(SceneObject& button);

}  // namespace zorvan
