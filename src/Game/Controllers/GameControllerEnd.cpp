// How a level ends or is left.

#include "Game/Controllers/GameController.h"
#include "Game/Results/WinPopUp.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Experience/ExperienceSystem.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/PopUps/PopUp.h"

namespace zorvan {

// This flag is kept apart from `isLevelFinished`, which is only set once `LevelFinished` processes
// an end. Leaving for the menu never gets that far, so `resultDecided_` covers it.
void GameController::DecideResult() {
    resultDecided_ = true;
    StopListening();
}

void GameController::ResumePlay() {
    resultDecided_ = isLevelFinished = false;
    // Subscriptions are dropped before they are made again, so a call while they still stand does
    // not double them.
    StopListening();
    ListenToPlayer();
    SetGamePaused(false);
    FireActiveButtons(true);
}

void GameController::CheckLevelFinished() {
    // Runs after every turn. `CorrectCards` empties the list pair by pair, and `DecideResult`
    // makes any later call stop here.
    if (IsResultDecided() || !Session().CardsData.empty()) return;
    DecideResult();
    FireActiveButtons(false);
    LevelFinished();
}

void GameController::LevelFinished() {
    constexpr float LastPairLeavesIn = 1.2f;
    // The clamp covers a clock that was set back during the level, which would give a negative
    // time.
    const double seconds = std::max((Moment::Now() - initialDateTime).TotalSeconds(), 0.0);
    Flow().Profile->Stadistics.AddGameStadistic({.time = seconds, .moves = moves});
    // Has to be read before the base call, which may close the session; asking afterwards could
    // reach a new one.
    const bool won = Session().PlayerWon();
    GameController_Template::LevelFinished();
    After(LastPairLeavesIn, [this, won] {
        if (won) ShowPopUpWin();
        ExperienceSystem::FireUpdateExp();
    });
}

void GameController::ShowPopUpWin() {
    AdManager::Banner_Hide();
    // Set before the pop-up opens, so that closing it runs the action that the base class has
    // stored.
    WinPopUp::OnClosed = {this, &GameController::Post_LevelFinished};
    PopUp::ShowAdvancedPopUp(PopUp::WIN_ADV_POPUP);
}

void GameController::PlayerBackToMenu() {
    DecideResult();
    if (AdManager::Interstitial_isLoaded()) AdManager::Interstitial_Show();
    Flow().BackToMenu(true);
}

}  // namespace zorvan
