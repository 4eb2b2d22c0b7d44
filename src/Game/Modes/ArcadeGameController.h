#pragma once

#include <cstdint>

#include "Game/Modes/Countdown.h"
#include "Game/Modes/ModeController.h"

namespace zorvan {

/// One level of an arcade run: a countdown, a look at all cards, and a race that each miss shortens. The scene is
/// loaded again for each level; the run lives in the session and in "ArcadeScore", and leaves no history.
class ArcadeGameController : public ModeController {
public:
    static constexpr auto ArcadeTutorial = "ArcadeTutorial";
    static constexpr float PreviewSeconds = 3, ShortestLevel = 6.9f;

    /// Its number in the run, from 1.
    static int Level();

    void LevelFinished() override;
    void PlayerBackToMenu() override;

    void OnStart() override { InitializeGame(); }
    void OnDisable() override;

protected:
    void InitializeGame() override;
    void InitializeScore() override;
    void InitializeTimer() override;
    void OnStartLabelsEnd() override;
    void TimeCounterListener(Moment) override;
    void OnPair(Card& first, Card& second) override;
    void OnMiss(Card& first, Card& second) override;
    void AddScoreToPlayer() override;
    void CheckLevelFinished() override;
    void ShowPopUpWin() override;

private:
    static bool IsInterstitialLevel();
    static void AddToScore(int points);

    void CountIn();
    void EndPreview();

    void ShowPopUpLose();
    void ShowInterstitial();
    void NextLevel();
    void RetryLevel();
    static void ReloadScene();
    void EndRun();
    void ShowLeaderboard();

    Countdown timer;
    /// Of the time service's timer that ends the preview.
    std::uint32_t timerID = 0;
};

}  // namespace zorvan
