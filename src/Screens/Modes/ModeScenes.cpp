/*
 * Builds the three scenes in which a level is played against a budget: moves, time and arcade.
 * Each wraps its scene in a LevelScene and adds the controller, the board, the bars, then the
 * labels and the tutorial. AddBudgetBars links the budget panel to the top panel by storing the
 * panel's number in one of its text fields. Arcade also gets a plate with the level of the run.
 */
#include "Screens/Modes/ModeScenes.h"

#include "Game/Hud/TopPanelUI.h"
#include "Game/Modes/ArcadeGameController.h"
#include "Game/Modes/MovesGameController.h"
#include "Game/Modes/TimeGameController.h"
#include "Screens/Kit/Motion.h"
#include "Screens/Level/LevelScene.h"
#include "Screens/Modes/BudgetPanel.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {
namespace {

/// Writes the level of the run into its object's text, in the language of the moment.
class ArcadeLevelNumber : public Component {
public:
    // Writes once by itself, because the event reports only later changes of the language.
    void OnStart() override {
        Localization::OnLanguageChange.Add(this, &ArcadeLevelNumber::Write);
        Write();
    }

private:
    void Write() {
        // Asked for anew at each write, so a change of language does not bring back an old number.
        const std::string level = std::to_string(ArcadeGameController::Level());
        Object().Get<Text>()->SetText(Localization::Translate("<ARCADE_LEVEL>", {level}));
    }
};

/// The bars of a level, with a budget in place of the clock and the moves. The top panel writes it as its `text`.
void AddBudgetBars(LevelScene& level, Handle<Text> TopPanelUI::*text, const BudgetLook& look,
                   std::string score = CurrencyManager::LEVEL_EXP) {
    // The usual clock and moves are left out, since the budget panel takes their place. The score
    // stays, counted in the currency that the caller names.
    level.AddBars({.time = false, .moves = false, .score = std::move(score)});
    // The member pointer picks the field: movesText for moves, timeText for time and arcade. A
    // TopPanelUI must already be below the stage here, as the result is used without a check.
    level.Stage().GetBelow<TopPanelUI>(true)->*text = AddBudgetPanel(level.Stage(), look);
}

/// Between the score and the hint, where the other modes show their combo.
void AddArcadeLevel(SceneObject& stage) {
    SceneObject& plate =
        kit::Rounded(stage, "ArcadeLevel", At(anchor::Bottom, {87, theme::BannerHeight + 104}, {430, 112}),
                     theme::Amber.face, 56)
            .Object();
    // The inset of 7 turns the height of 112 into 98, so a corner of 49 keeps the ends round and
    // the amber rim even.
    kit::Rounded(plate, "Inside", Fill(7), theme::Ink, 49);
    // Stays empty until ArcadeLevelNumber starts. That component must be on the caption's own
    // object, because it looks for the Text there.
    kit::Caption(plate, "Number", Fill({30, 10, 30, 10}), "", {.size = 62, .color = theme::Gold})
        .Object()
        .Add<ArcadeLevelNumber>();
    kit::PopIn(plate, 0.3f);
}

}  // namespace

void BuildMovesGame(SceneObject& scene) {
    LevelScene level(scene);
    level.AddController<MovesGameController>();
    level.AddBoard();
    // The number is given less width than by default, which leaves a longer bar, cut into six
    // pieces.
    AddBudgetBars(level, &TopPanelUI::movesText,
                  {.icon = "Icons/footprints",
                   .tone = theme::Blue,
                   .caption = "<MOVES_LEFT>",
                   .valueWidth = 140,
                   .valueSize = 88,
                   .steps = 6});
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
    // Keeps the default width and size for the number and a bar in one piece.
    AddBudgetBars(level, &TopPanelUI::timeText,
                  {.icon = "Icons/alarm-clock", .tone = theme::Violet, .caption = "<TIME_LEFT>"});
    level.AddLowTimeWarning();
    level.AddStartLabels();
    level.AddModeTutorial(
        {TimeGameController::TimeTutorial, "<TIME_GAME_LABEL>", "<TIME_TUTORIAL>", "Large/alarm-clock"});
    level.AddCover();
}

// Differs from the other two in its board, its plate and its score, and adds no cover.
void BuildArcadeGame(SceneObject& scene) {
    LevelScene level(scene);
    level.AddController<ArcadeGameController>();
    level.AddArcadeBoard();
    // Arcade is also played against time, so it shares timeText with the time mode, but its score
    // is ARCADE_SCORE in place of the default LEVEL_EXP.
    AddBudgetBars(level, &TopPanelUI::timeText,
                  {.icon = "Icons/joystick", .tone = theme::Amber, .caption = "<TIME_LEFT>"},
                  CurrencyManager::ARCADE_SCORE);
    AddArcadeLevel(level.Stage());
    level.AddLowTimeWarning();
    level.AddStartLabels();
    level.AddModeTutorial({ArcadeGameController::ArcadeTutorial, "<ARCADE>", "<ARCADE_TUTORIAL>", "Large/joystick"});
}

}  // namespace zorvan
