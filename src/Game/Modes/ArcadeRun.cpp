// What follows a level of an arcade run: the next one, a second try, or the end.

#include "Game/Arcade/ArcadeWinPopUp.h"
#include "Game/Modes/ArcadeGameController.h"
#include "Platform/Device.h"
#include "Platform/Http.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Leaderboards/LeaderboardPopUp.h"
#include "ZorvanPlugins/Multiplayer/LoginPopUp.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"

namespace zorvan {

void ArcadeGameController::ShowPopUpWin() {
    AdManager::Banner_Hide();
    // Time left becomes points before the pop-up opens: 12.5 seconds at a multiplier of 10 add
    // 125.
    AddToScore(Saturate(timer.Left() * RemoteConfigManager::ArcadeSettings().TIME_LEFT_MULTIPLIER));
    ArcadeWinPopUp::DoOnClose = {
        this, IsInterstitialLevel() ? &ArcadeGameController::ShowInterstitial : &ArcadeGameController::NextLevel};
    PopUp::ShowAdvancedPopUp(PopUp::ARCADE_WIN_POPUP);
}

void ArcadeGameController::ShowInterstitial() {
    // An ad that cannot open would never close either.
    if (AdManager::GetNoAds() || !AdManager::Interstitial_isLoaded()) return NextLevel();
    // The listener is added before the ad is shown, so its closing cannot be missed.
    AdManager::OnInterstitialClosed.Add(this, &ArcadeGameController::NextLevel);
    AdManager::Interstitial_Show();
}

void ArcadeGameController::NextLevel() {
    // The event outlives this scene, so the listener has to go before the reload. The paths that
    // showed no ad pass here too, with nothing to remove.
    AdManager::OnInterstitialClosed.Remove(this, &ArcadeGameController::NextLevel);
    // The score handed on is the balance, which by now holds the time bonus. The level number
    // stops at the largest int instead of wrapping.
    Session().StartArcadeSession(SaturatingAdd(Level(), 1), CurrencyManager::Balance(CurrencyManager::ARCADE_SCORE),
                                 _tempSession->RetryUsed);
    ReloadScene();
}

void ArcadeGameController::ShowPopUpLose() {
    // An empty action makes OfferSecondTry leave out the video, so a run whose retry is used can
    // only end.
    const Action retry = _tempSession->RetryUsed ? Action() : Action(this, &ArcadeGameController::RetryLevel);
    OfferSecondTry(PopUp::ARCADE_LOSE_POPUP, {this, &ArcadeGameController::EndRun}, retry);
}

void ArcadeGameController::RetryLevel() {
    // RunOut paused the game when the time ran out. The session is then made current again and
    // restarted at the same level, with the score it holds and not the balance, and with the retry
    // marked as used.
    SetGamePaused(false);
    RestoreSession();
    _tempSession->StartArcadeSession(Level(), _tempSession->Score, _tempSession->Parameters.Category, true);
    ReloadScene();
}

void ArcadeGameController::ReloadScene() {
    Flow().ChangeScene(SceneNames::ArcadeGameScene, LoadingMode::ASync);
}

void ArcadeGameController::EndRun() {
    // The game may be killed while the sign-in or the leaderboard is open, and an ended run must not come back.
    Flow().ForgetStoredSession();
    // Requested here so that it may be ready when PlayerBackToMenu looks for it.
    AdManager::Interstitial_LoadAd(false);
    // Offline, the run ends in the menu at once. Online, a player with a uid sees the leaderboard,
    // and others are asked to sign in first; refusing leads to the menu.
    if (!platform::device.http->IsReachable()) return Flow().BackToMenu(true);
    if (!Flow().Profile->User.uid.empty()) return ShowLeaderboard();
    LoginPopUp::DoOnClose = {this, [this](bool signedIn) { signedIn ? ShowLeaderboard() : PlayerBackToMenu(); }};
    PopUp::ShowAdvancedPopUp(PopUp::LOGIN_POPUP);
}

void ArcadeGameController::ShowLeaderboard() {
    LeaderboardPopUp::UpdatePlayerScore = true;
    LeaderboardPopUp::DoOnClose = {this, &ArcadeGameController::PlayerBackToMenu};
    PopUp::ShowAdvancedPopUp(PopUp::LEADERBOARD_POPUP);
}

void ArcadeGameController::PlayerBackToMenu() {
    constexpr int LevelsWithoutAd = 2;
    DecideResult();
    // A run that ends on level 1 or 2 shows no ad; level 3 is the first that can.
    if (Level() > LevelsWithoutAd && AdManager::Interstitial_isLoaded()) AdManager::Interstitial_Show();
    Flow().BackToMenu(true);
}

}  // namespace zorvan
