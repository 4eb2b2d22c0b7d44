#pragma once

#include "Engine/Assets/Sprite.h"
#include "Game/Map/TileCanvas.h"
#include "ZorvanPlugins/Quests/Quest.h"

namespace zorvan {

class Text;

struct MenuLevelQuestState_Template {
    explicit MenuLevelQuestState_Template(int id = 0, QuestStateEnum state = QuestStateEnum::Uncompleted)
        : TileNumber_ID(id), State(state) {}

    int TileNumber_ID;
    QuestStateEnum State;
};

struct MenuLevelQuestState : MenuLevelQuestState_Template {
    using MenuLevelQuestState_Template::MenuLevelQuestState_Template;
};

/// A quest's node on the map's path, after the tile `TileNumber`. It hides itself when there is no map quest.
class MenuLevelQuestSlate_Template : public IIsATile {
public:
    Handle<Text> LevelText;
    Handle<Image> TileImage;
    Sprite TileCompletedImg, TileUncompletedImg, TileHiddenImg;
    TileMenuButtonClickedHandler OnTileClicked;

    virtual void Clicked() {}

    void OnWake() override;
    void OnDisable() override;

protected:
    virtual void InitializeTileState(MenuLevelQuestState tileState, int numberOfCompletedLevels, Quest& quest) = 0;

private:
    void InitializeTile(Quest* currentLevelsQuest, int numberOfCompletedLevels);
};

/// Tells how many stars the quest asks for.
class MenuLevelQuestSlate : public MenuLevelQuestSlate_Template {
protected:
    void InitializeTileState(MenuLevelQuestState tileState, int numberOfCompletedLevels, Quest& quest) override;

private:
    std::string CaptionFor(QuestStateEnum state, int stars, Quest& quest) const;
};

}  // namespace zorvan
