#include "Screens/Modes/ModeScenes.h"

#include "Game/Hud/TopPanelUI.h"
#include "Game/Modes/ArcadeGameController.h"
#include "Game/Modes/MovesGameController.h"
#include "Game/Modes/TimeGameController.h"
#include "Screens/Level/LevelScene.h"
#include "Screens/Modes/BudgetPanel.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {
namespace {

/// Writes the level of the run into the text beside it, in the language of the moment.
class ArcadeLevelNumber : public Component {
public:
    void OnStart() override {
        Localization::OnLanguageChange.Add(this, &ArcadeLevelNumber::Write);
        Write();
    }

private:
    void Write() {
        const std::string level = std::to_string(ArcadeGameController::Level());
        Object().Get<Text>()->SetText(Localization::Translate("<ARCADE_LEVEL>", {level}));
    }
};

/// The bars of a level, with a budget in place of the clock and the moves. The top panel writes it as its `text`.
BudgetPanel AddBudgetBars(LevelScene& level, Handle<Text> TopPanelUI::*text, const BudgetLook& look,
                          std::string score = CurrencyManager::LEVEL_EXP) {
    level.AddBars({.time = false, .moves = false, .score = std::move(score)});
    const BudgetPanel budget = AddBudgetPanel(level.Stage(), look);
    level.Stage().GetBelow<TopPanelUI>(true)->*text = budget.value;
    return budget;
}

}  // namespace

void BuildMovesGame(SceneObject& scene) {
    LevelScene level(scene);
    level.AddController<MovesGameController>();
    level.AddBoard();
    AddBudgetBars(
        level, &TopPanelUI::movesText,
        {.icon = "Icons/footprints", .tone = theme::Blue, .caption = "<MOVES_LEFT>", .valueWidth = 130, .steps = 6});
    level.AddStartLabels();
    level.AddHintTutorial();
    level.AddModeTutorial(
        {MovesGameController::MovesTutorial, "<MOVE_GAME_LABEL>", "<MOVES_TUTORIAL>", "Large/footprints"});
    level.AddCover();
}

void BuildTimeGame(SceneObject& scene) {
    LevelScene level(scene);
    level.AddController<TimeGameController>();
    level.AddBoard();
    AddBudgetBars(level, &TopPanelUI::timeText,
                  {.icon = "Icons/alarm-clock", .tone = theme::Violet, .caption = "<TIME_LEFT>"});
    level.AddLowTimeWarning();
    level.AddStartLabels();
    level.AddModeTutorial(
        {TimeGameController::TimeTutorial, "<TIME_GAME_LABEL>", "<TIME_TUTORIAL>", "Large/alarm-clock"});
    level.AddCover();
}

void BuildArcadeGame(SceneObject& scene) {
    LevelScene level(scene);
    level.AddController<ArcadeGameController>();
    level.AddArcadeBoard();
    const BudgetPanel budget = AddBudgetBars(
        level, &TopPanelUI::timeText, {.icon = "Icons/joystick", .tone = theme::Amber}, CurrencyManager::ARCADE_SCORE);
    budget.caption.Object().Add<ArcadeLevelNumber>();
    level.AddLowTimeWarning();
    level.AddStartLabels();
    level.AddModeTutorial({ArcadeGameController::ArcadeTutorial, "<ARCADE>", "<ARCADE_TUTORIAL>", "Large/joystick"});
}

}  // namespace zorvan
