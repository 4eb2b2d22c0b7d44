/*
 * Shows the map's quest on a tile of its own. It waits for step 3 of the map's start, which brings
 * the quest and the star count, and works out a state from its tile number and the quest. The
 * derived class then turns that state into a caption and a picture. InitializeTile yields only
 * Completed or Uncompleted, never Hidden.
 */
#include "Game/Map/MenuLevelQuestSlate.h"

#include "Engine/Core/Strings.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Map/LevelsMenuManager.h"
#include "ZorvanPlugins/Quests/QuestCondition.h"

namespace zorvan {

void MenuLevelQuestSlate_Template::OnWake() {
    auto* map = LevelsMenuManager::i();
    if (map) map->OnStartLevelsMenu_3_Quests.Add(this, &MenuLevelQuestSlate_Template::InitializeTile);
}

void MenuLevelQuestSlate_Template::OnDisable() {
    if (auto* map = LevelsMenuManager::i()) map->OnStartLevelsMenu_3_Quests.RemoveAll(this);
}

void MenuLevelQuestSlate_Template::InitializeTile(Quest* currentLevelsQuest, int numberOfCompletedLevels) {
    LevelsMenuManager* map = LevelsMenuManager::i();
    OnTileClicked.Add(map, [map](int tile, const std::vector<int>&) { map->QuestClickerListener(tile); });
    if (!currentLevelsQuest) return Object().SetActive(false);
    // With a quest placed after tile 6, a slate on tile 3 counts as completed whatever the quest
    // says, while slates on 6 and 9 follow the quest itself.
    const bool done = TileNumber < currentLevelsQuest->TileToPlaceAfter() || currentLevelsQuest->isCompleted();
    const MenuLevelQuestState state(TileNumber, done ? QuestStateEnum::Completed : QuestStateEnum::Uncompleted);
    InitializeTileState(state, numberOfCompletedLevels, *currentLevelsQuest);
}

void MenuLevelQuestSlate::InitializeTileState(MenuLevelQuestState tileState, int numberOfCompletedLevels,
                                              Quest& quest) {
    // The caption needs the quest besides the state, because being locked is not a state of its
    // own.
    LevelText->SetText(CaptionFor(tileState.State, numberOfCompletedLevels, quest));
    switch (tileState.State) {
        case QuestStateEnum::Completed: return TileImage->SetSprite(TileCompletedImg);
        case QuestStateEnum::Uncompleted: return TileImage->SetSprite(TileUncompletedImg);
        case QuestStateEnum::Hidden: return TileImage->SetSprite(TileHiddenImg);
    }
}

std::string MenuLevelQuestSlate::CaptionFor(QuestStateEnum state, int stars, Quest& quest) const {
    // Tested before the state, so a slate on tile 9 reads as locked while the quest belongs after
    // tile 6, even if that quest is completed.
    if (quest.TileToPlaceAfter() < TileNumber) return "Locked";
    if (state == QuestStateEnum::Completed) return "";
    const ConditionList& conditions = quest.Conditions();
    // Only the first condition supplies the goal; without one the stars are shown alone.
    if (conditions.empty() || !conditions.front()) return Format("Stars: \n{0}", stars);
    return Format("Stars: \n{0}/{1}", stars, conditions.front()->Parameter1());
}

}  // namespace zorvan
