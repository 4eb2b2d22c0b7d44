/*
 * Counts moves against a budget that grows with the pairs on the board. Each move updates the
 * panel and the gauge, and a spent budget with pairs left loses the level.
 */
#include "Game/Modes/MovesGameController.h"

#include "Game/Modes/BudgetGauge.h"
#include "ZorvanPlugins/Analytics/Analytics.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"

namespace zorvan {

MovesGameController::MovesGameController()
    : SpecialGameController({MovesTutorial, "<MOVE_GAME_LABEL>", Analytics::MOVES_MOVE, &Profile::MovesGameTutorial}) {}

void MovesGameController::InitializeGame() {
    GameController::InitializeGame();
    RenewBudget();
    Introduce();
}

void MovesGameController::RenewBudget() {
    // Six pairs at a multiplier of 3 grant 18 moves. The moves made are not reset on a retry, so
    // with two pairs left the total rises to 24 and 6 are left again.
    granted_ = SaturatingMultiply(PairsLeft(), RemoteConfigManager::GamePlaySettings().MOVES_MULTIPLIER);
    totalMoves = SaturatingAdd(totalMoves, granted_);
    ShowMovesLeft();
}

void MovesGameController::UpdateMoves() {
    ++moves;
    ShowMovesLeft();
}

void MovesGameController::ShowMovesLeft() const {
    OnMovesUpdate.Raise(std::max(MovesLeft(), 0));
    BudgetGauge::OnBudgetUpdate.Raise(MovesLeft(), granted_);
}

void MovesGameController::CheckLevelFinished() {
    constexpr float LastMoveShown = 1.2f;
    // The base looks first, so a last move that clears the board wins.
    GameController::CheckLevelFinished();
    if (MovesLeft() > 0 || IsResultDecided()) return;
    RunOut();
    After(LastMoveShown, [this] { LevelFinished(); });
}

}  // namespace zorvan
