#pragma once

namespace zorvan {

class SceneObject;

inline constexpr float QuestRowWidth = 832;

/// A row of the quest list, with its four looks.
void BuildQuestRow(SceneObject& row);

}  // namespace zorvan
