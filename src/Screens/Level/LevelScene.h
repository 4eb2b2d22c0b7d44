#pragma once

#include <string>

#include "Engine/Assets/Sprite.h"
#include "Game/Controllers/GameController.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"

namespace zorvan {

class InGameUIController;

/// What the bars of a level show.
struct LevelBars {
    bool time = true, moves = true;
    /// The currency that counts the score.
    std::string score = CurrencyManager::LEVEL_EXP;
};

/// A tutorial that explains a mode on a sheet of paper, until its `acceptBtn` is pressed.
struct ModeTutorial {
    std::string alias, title, text;
    Sprite picture;
};

/// Puts the scene of a level together. Add the pieces from the back to the front, as they are listed here.
class LevelScene {
public:
    /// Makes the canvas, the background and the root of the display.
    explicit LevelScene(SceneObject& scene);

    template <std::derived_from<GameController> Controller>
    Controller& AddController() {
        auto& controller = scene_.AddChild("GameController").Add<Controller>();
        controller_ = &controller;
        return controller;
    }

    /// The 48 cards that a layout picks from, with the sparks and labels of a match. After the controller.
    void AddBoard();
    /// Twelve cards that stay.
    void AddArcadeBoard();
    /// Home, clock, moves and settings above the board; score, combo and hint below.
    void AddBars(const LevelBars& bars = {});
    /// A red glow at the edges while time runs out.
    void AddLowTimeWarning();
    void AddStartLabels();
    /// After the bars.
    void AddHintTutorial();
    void AddModeTutorial(const ModeTutorial& tutorial);
    /// Hides all of it until the level begins.
    void AddCover();

    /// For what a mode adds of its own.
    SceneObject& Stage() const { return stage_; }

private:
    SceneObject& scene_;
    SceneObject& canvas_;
    InGameUIController& display_;
    SceneObject& stage_;
    GameController* controller_ = nullptr;
};

/// The scene "Game": a classic or an easy level.
void BuildGame(SceneObject& scene);

}  // namespace zorvan
