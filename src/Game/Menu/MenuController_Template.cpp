/*
 * Leads from the menu to the game, the levels map and the pop-ups, closing the cookie notice on
 * the way. Play picks its target by GameFlow's settings and needs a GameFlow instance. While
 * enabled, the menu can also listen for the Android back key, where a second press within
 * BackToExit_Time quits the game.
 */
#include "Game/Menu/MenuController_Template.h"

#include "Engine/Engine.h"
#include "Game/Controllers/GameController.h"
#include "Game/Menu/MenuController.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Cookies/Cookies.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/Settings/SettingsPanelController.h"
#include "ZorvanPlugins/Toasts/Toast.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {

void MenuController_Template::PlayButtonClicked(int LevelIndex) {
    CloseCookieNotice();
    GameFlow* flow = GameFlow::i();
    if (!flow) return Trace::LogError("No se encontró una instancia de GameFlow\nEmpieza el juego desde el Splash!");
    if (!flow->GB_UseLevelsMenu()) {
        // LevelIndex counts only here, and only with the level selector on; the other routes go to
        // NextLevel or open the map.
        flow->GoToGame_Internal(flow->GB_UseLevelSelector() ? LevelIndex : GameFlow::NextLevel, false, 0, 0, false);
    } else if (flow->GB_PlayButtonTakesToGame()) {
        flow->GoToGame(GameFlow::NextLevel);
    } else {
        LoadLevelsMenuDirectly();
    }
}

void MenuController_Template::LoadLevelsMenuDirectly() {
    CloseCookieNotice();
    if (GameFlow* flow = GameFlow::i()) {
        flow->ChangeScene(SceneNames::levelsMenuSceneName, flow->MenuToMenuLevels_LoadingScreen());
    }
}

void MenuController_Template::ShowSettings() {
    CloseCookieNotice();
    // Cleared so that a callback set for an earlier opening does not run when this one closes.
    SettingsPanelController::DoOnClose = {};
    PopUp::ShowAdvancedPopUp(PopUp::SETTINGS_ADV_POPUP);
}

void MenuController_Template::ShowQuestUI() {
    CloseCookieNotice();
    PopUp::ShowAdvancedPopUp(PopUp::QUEST_ADV_POPUP);
}

void MenuController_Template::ShowRouletteUI() {
    CloseCookieNotice();
    // The wheel chooses its prizes by the last level.
    GameController::LastIDLevel = 1;
    PopUp::ShowAdvancedPopUp(PopUp::ROULETTE_ADV_POPUP);
}

void MenuController_Template::OnWake() {
    SingletonNonPersistant::OnWake();
    if (GameFlow* flow = GameFlow::i()) flow->MenuLoaded();
}

void MenuController_Template::OnEnable() {
    if (!BackToExit) return;
    // A first press made before the menu was disabled no longer counts once it is enabled again.
    BackToExit_firstClick = false;
    if (GameFlow* flow = GameFlow::i()) flow->OnAndroidBackButtonPress.Add(this, &MenuController_Template::OnBackKey);
}

void MenuController_Template::OnDisable() {
    if (!GameFlow::isInstaceNull()) GameFlow::i()->OnAndroidBackButtonPress.RemoveAll(this);
}

void MenuController_Template::CloseCookieNotice() {
    if (Cookies* notice = Cookies::i()) notice->CloseCookies();
}

void MenuController_Template::OnBackKey(bool popUpIsOpen) {
    // A press with a pop-up open neither quits nor counts as the first of two.
    if (popUpIsOpen) return;
    // exchange sets the flag and returns its old value. The first press gets false and goes on to
    // the timer and toast; a second one before the timer clears the flag gets true and quits.
    if (std::exchange(BackToExit_firstClick, true)) return Engine::RequestQuit();
    AfterReal(BackToExit_Time, [this] { BackToExit_firstClick = false; });
    Toast::ShowToast(Localization::TranslateNoError(BackToExit_Localization_Key));
}

}  // namespace zorvan
