/*
 * Plays a special level against a countdown. The full time is shown at once, but the clock starts
 * only after the tutorial and the start labels. Each tick spends the frame's time and then checks
 * for the end. A retry refills the timer for the pairs left and starts the clock again.
 */
#include "Game/Modes/TimeGameController.h"

#include "Engine/Core/Time.h"
#include "ZorvanPlugins/Analytics/Analytics.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"

namespace zorvan {

TimeGameController::TimeGameController()
    : SpecialGameController({TimeTutorial, "<TIME_GAME_LABEL>", Analytics::TIME_MODE, &Profile::TimeGameTutorial}) {}

void TimeGameController::InitializeGame() {
    SetGamePaused(false);
    moves = 0;
    InitializeScore();
    FireEventInitGame();
    // Only fills and shows the timer; InitializeTimer also starts the clock. Eight pairs at a
    // multiplier of 5 give 40 seconds.
    RefillTimer();
    Introduce();
}

void TimeGameController::BeginPlay() {
    // Taken here so that time spent in the tutorial does not count.
    initialDateTime = Moment::Now();
    SpecialGameController::BeginPlay();
}

void TimeGameController::RefillTimer() {
    timer.Refill(SaturatingMultiply(PairsLeft(), RemoteConfigManager::GamePlaySettings().TIME_MULTIPLIER));
}

void TimeGameController::InitializeTimer() {
    RefillTimer();
    StartClock();
}

void TimeGameController::RenewBudget() {
    InitializeTimer();
    // A refill does not take the low-time warning down by itself.
    OnActiveNoTimeUI.Raise(false);
}

void TimeGameController::TimeCounterListener(Moment) {
    if (PopUp::IsAdvancedPopUpActive() || GamePaused()) return;
    timer.Spend(Time::Delta());
    CheckLevelFinished();
}

void TimeGameController::CheckLevelFinished() {
    // The base looks first, so clearing the board as time runs out still wins.
    GameController::CheckLevelFinished();
    if (!timer.IsOver() || IsResultDecided()) return;
    RunOut();
    LevelFinished();
}

void TimeGameController::ShowPopUpWin() {
    SetGamePaused(true);
    GameController::ShowPopUpWin();
}

}  // namespace zorvan
