/*
 * Ties the names of scenes and templates to the functions that build them. Only the functions are
 * handed over, so registering does not itself build a screen. RegisterScreens therefore has to run
 * before the first scene or template is requested by name.
 */
#include "Screens/Screens.h"

#include "Engine/Drawing/Renderer.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Template.h"
#include "Screens/Developer/AdsTestScene.h"
#include "Screens/Effects/FlyingCoins.h"
#include "Screens/Kit/Theme.h"
#include "Screens/Level/LevelScene.h"
#include "Screens/Map/LevelsMenu.h"
#include "Screens/Menu/MenuScene.h"
#include "Screens/Modes/ModeScenes.h"
#include "Screens/Online/OnlinePopUps.h"
#include "Screens/PopUps/StandardPopUps.h"
#include "Screens/Quests/QuestScreen.h"
#include "Screens/Results/ResultPopUps.h"
#include "Screens/Rewards/Chest.h"
#include "Screens/Rewards/CoinsForVideo.h"
#include "Screens/Rewards/DailyGift.h"
#include "Screens/Settings/SettingsScreen.h"
#include "Screens/Start/LoadingScene.h"
#include "Screens/Start/Splash.h"
#include "Screens/Toasts/ToastStrip.h"
#include "Screens/Wheel/WheelScreen.h"

namespace zorvan {

void RegisterScreens() {
    // A static of the renderer, so it holds across scenes until something sets it anew.
    Renderer::background = theme::Ink;

    // The strings are keys. Renaming one means changing every place that loads the scene by that
    // name, and the compiler will not notice a mismatch.
    Scenes::Register("Splash", BuildSplash);
    Scenes::Register("LoadingScene", BuildLoadingScene);
    Scenes::Register("Menu", BuildMenuScene);
    Scenes::Register("LevelsMenu", BuildLevelsMenu);
    Scenes::Register("Game", BuildGame);
    Scenes::Register("MovesGame", BuildMovesGame);
    Scenes::Register("TimeGame", BuildTimeGame);
    Scenes::Register("ArcadeGame", BuildArcadeGame);
    Scenes::Register("AdsTestScene", BuildAdsTestScene);

    // The prefix is part of the key, so "PopUps/WinPopUp" and "WinPopUp" are different names. A
    // new pop-up needs the header of its builder above and a line here.
    Template::Register("PopUps/ArcadeLosePopUp", BuildArcadeLosePopUp);
    Template::Register("PopUps/ArcadeNoCoinsPopUp", BuildArcadeNoCoinsPopUp);
    Template::Register("PopUps/ArcadeWinPopUp", BuildArcadeWinPopUp);
    Template::Register("PopUps/ChestPopUp", BuildChestPopUp);
    Template::Register("PopUps/CurrencyAdsPopUp", BuildCurrencyAdsPopUp);
    Template::Register("PopUps/DailyGiftPopUp", BuildDailyGiftPopUp);
    Template::Register("PopUps/LeaderboardPopUp", BuildLeaderboardPopUp);
    Template::Register("PopUps/LoginPopUp", BuildLoginPopUp);
    Template::Register("PopUps/LosePopUp", BuildLosePopUp);
    Template::Register("PopUps/QuestPopUp", BuildQuestPopUp);
    Template::Register("PopUps/QuitPopUp", BuildQuitPopUp);
    Template::Register("PopUps/RoulettePopUp", BuildRoulettePopUp);
    Template::Register("PopUps/SettingsPopUp", BuildSettingsPopUp);
    Template::Register("PopUps/StatisticsPopUp", BuildStatisticsPopUp);
    Template::Register("PopUps/VideoRewardedPopUp", BuildVideoRewardedPopUp);
    Template::Register("PopUps/WinPopUp", BuildWinPopUp);

    // Keys need not match their builders: "PopUpObject" leads to BuildStandardPopUp and
    // "ParticleManager" to BuildFlyingCoins, so search for the key as well as the function.
    Template::Register("PopUpPrefabs/PopUpPool", BuildPopUpPool);
    Template::Register("PopUpPrefabs/PopUpObject", BuildStandardPopUp);
    Template::Register("PopUpPrefabs/ConsentPopUp", BuildConsentPopUp);
    Template::Register("PopUpPrefabs/GenericPopUp", BuildGenericPopUp);
    Template::Register("ToastDefaultPrefab", BuildToastStrip);
    Template::Register("Particles/ParticleManager", BuildFlyingCoins);
}

}  // namespace zorvan
