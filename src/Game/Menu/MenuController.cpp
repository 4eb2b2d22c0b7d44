/*
 * Connects the main menu's buttons to the normal, easy and arcade games, the settings and the
 * leaderboard. OnWake notes whether the profile is new, wakes the base class and then binds the
 * buttons that are present. Normal and easy play differ only in the mode they set on GameFlow
 * before taking the base class's route, while the arcade has to be paid for first. The leaderboard
 * opens only after checks for an open pop-up, a connection and a signed-in player.
 */
#include "Game/Menu/MenuController.h"

#include "Engine/Animation/Animator.h"
#include "Game/Arcade/ArcadeButtonUI.h"
#include "Game/Arcade/ArcadeLives.h"
#include "Game/Arcade/ArcadeNoCoinsPopUp.h"
#include "Platform/Device.h"
#include "Platform/Http.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Leaderboards/LeaderboardPopUp.h"
#include "ZorvanPlugins/Multiplayer/LoginPopUp.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/Toasts/Toast.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void MenuController::PlayButtonClicked(int LevelIndex) {
    // Set at each normal start, so that the mode of an earlier easy game is not carried over.
    if (GameFlow* flow = GameFlow::i()) flow->GameMode = GameMode::NORMAL;
    MenuController_Template::PlayButtonClicked(LevelIndex);
}

void MenuController::PlayEasyMode() {
    if (GameFlow* flow = GameFlow::i()) flow->GameMode = GameMode::NORMAL_EASY;
    MenuController_Template::PlayButtonClicked(GameFlow::NextLevel);
}

void MenuController::PlayButtonArcadeClicked() {
    CloseCookieNotice();
    if (ArcadeLives::PayForRun()) return GoToArcadeGame();
    // Drops any callback left by an earlier user of the pop-up.
    ArcadeNoCoinsPopUp::DoOnClose = {};
    PopUp::ShowAdvancedPopUp(PopUp::ARCADE_NO_COINS_POPUP);
}

void MenuController::GoToArcadeGame() {
    if (GameFlow* flow = GameFlow::i()) flow->GoToArcadeGame();
}

void MenuController::ShowLeaderboard() {
    if (PopUp::IsAdvancedPopUpActive()) return;
    CloseCookieNotice();
    if (!platform::device.http->IsReachable()) return OnSignInFailed();

    if (CurrencyManager* currency = CurrencyManager::i()) currency->SetCurrency(CurrencyManager::ARCADE_SCORE, 0);
    LeaderboardPopUp::UpdatePlayerScore = false;
    LeaderboardPopUp::DoOnClose = {};
    const Profile* profile = GameFlow::CurrentProfile();
    if (profile && !profile->User.uid.empty()) return PopUp::ShowAdvancedPopUp(PopUp::LEADERBOARD_POPUP);
    // Without a uid the login comes first; the leaderboard follows if the callback gets true, and
    // nothing more opens on false.
    LoginPopUp::DoOnClose = {this, [](bool signedIn) {
                                 if (signedIn) PopUp::ShowAdvancedPopUp(PopUp::LEADERBOARD_POPUP);
                             }};
    PopUp::ShowAdvancedPopUp(PopUp::LOGIN_POPUP);
}

void MenuController::OnSignInFailed() {
    // Asks for the connection itself, so a sign-in that fails while the network is reachable shows
    // no toast.
    if (!platform::device.http->IsReachable()) Toast::ShowToast(Localization::Translate("<NOINTERNET>"));
}

void MenuController::ShowNewProfile(const Profile&) {
    if (NewProfilePanel) NewProfilePanel->SetActive(true);
}

void MenuController::CloseShowNewProfile() {
    if (NewProfilePanel) NewProfilePanel->SetActive(false);
}

void MenuController::OnWake() {
    const Profile* profile = GameFlow::CurrentProfile();
    // Taken before the base class tells GameFlow that the menu has loaded, so it holds the
    // profile's state at waking.
    FirstTimeGame = profile && profile->NewProfile;
    MenuController_Template::OnWake();
    BindButtons();
}

void MenuController::BindButtons() {
    const auto bind = [this](const Handle<AnimTButton>& button, auto operation) {
        if (button) button->OnClick.Add(this, operation);
    };
    // The other handlers take no argument; this one needs a level index, so the lambda supplies
    // NextLevel.
    bind(playButton, [this] { PlayButtonClicked(GameFlow::NextLevel); });
    bind(settingsButton, &MenuController::ShowSettings);
    bind(leaderboardButton, &MenuController::ShowLeaderboard);
    bind(showNormalModesButton, &MenuController::ShowNormalModes);
    bind(playEasyModeButton, &MenuController::PlayEasyMode);
    bind(closeNormalModesButton, &MenuController::CloseNormalModesPanel);
    if (arcadeButton) arcadeButton->Initialize({this, &MenuController::PlayButtonArcadeClicked});
}

void MenuController::SetNormalModesShown(bool shown) {
    // Generic because the arcade button has another type than the other two. The buttons hide as
    // the panel comes and return as it goes.
    const auto makeWay = [shown](const auto& button) {
        if (button) shown ? button->Hide() : button->Show();
    };
    makeWay(showNormalModesButton);
    makeWay(leaderboardButton);
    makeWay(arcadeButton);
    if (normalModesAnimator) normalModesAnimator->SetBool("active", shown);
}

}  // namespace zorvan
