#pragma once

#include "Game/Results/DefeatPopUp.h"

namespace zorvan {

class ArcadeButtonUI;
class Text;

/// After a lost arcade level: end the run, continue it after a video, or start another for a life.
class ArcadeLosePopUp : public DefeatPopUp {
public:
    /// The three choices in the analytics.
    static constexpr auto CONTINUE = "Gameover_clic_continue", END = "Gameover_clic_end",
                          RESTART = "Gameover_clic_restart";

    Handle<Text> scoreText;
    Handle<AnimTButton> endGameBtn, continueBtn;
    Handle<ArcadeButtonUI> restartBtn;

    void InitializePopUp() override;
    void EndGame();
    void Continue();
    void PlayButtonArcadeClicked();

    void OnWake() override;

private:
    void PlayExit() override;
};

}  // namespace zorvan
