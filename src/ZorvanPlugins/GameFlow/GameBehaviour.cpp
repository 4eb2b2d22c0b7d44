/*
 * Pairs the text names of the settings with the members of `GameBehaviour`, one call for each, and
 * leaves it to the `JsonFields` visitor what is done with a pair. The values pass through raw: no
 * range is checked here, and the limits and derived answers are worked out later by the accessors
 * that read them. A member that the visitor does not assign keeps the default from the struct.
 */
#include "ZorvanPlugins/GameFlow/GameBehaviour.h"

#include "Engine/Json/JsonFields.h"

namespace zorvan {

// The quoted names are the link to the stored settings, so a member may be renamed freely while
// its string must stay. A new member needs a line here too, or it stays at its default whatever
// the asset holds.
void GameBehaviour::Fields(JsonFields& field) {
    field("VersionCode", VersionCode);
    field("default_Orientation", default_Orientation);
    // Unclamped at this point: a stored 30 stays 30 in the struct, and
    // `GameBehaviourProperties::WaitAfterAnimation` turns it into 10.
    field("WaitAfterAnimation", WaitAfterAnimation);
    field("SplashToMenu_LoadingScreen", SplashToMenu_LoadingScreen);
    field("MenuToGame_LoadingScreen", MenuToGame_LoadingScreen);
    field("GameToMenu_LoadingScreen", GameToMenu_LoadingScreen);
    field("SplashToGame_LoadingScreen", SplashToGame_LoadingScreen);
    field("GameToGame_LoadingScreen", GameToGame_LoadingScreen);
    field("MenuToMenuLevels_LoadingScreen", MenuToMenuLevels_LoadingScreen);
    field("MenuLevelsToMenu_LoadingScreen", MenuLevelsToMenu_LoadingScreen);
    field("NewProfilePanel", NewProfilePanel);
    field("ForceNewProfile", ForceNewProfile);
    field("ForceNewSession", ForceNewSession);
    field("LevelWonThreshold", LevelWonThreshold);
    field("WinGameBehaviour", WinGameBehaviour);
    field("LoseGameBehaviour", LoseGameBehaviour);
    field("MergeWhenLoseBehaviour", MergeWhenLoseBehaviour);
    field("NextLevelBehaviour", NextLevelBehaviour);
    field("UseLevelSelector", UseLevelSelector);
    field("UseLevelSelector_Debug", UseLevelSelector_Debug);
    field("UseMenuLevels", UseMenuLevels);
    field("UseMenuLevels_Debug", UseMenuLevels_Debug);
    field("WinGameBehaviourMenuLevels", WinGameBehaviourMenuLevels);
    field("UnlockTileMode", UnlockTileMode);
    field("UnlockLevelMode", UnlockLevelMode);
    field("xStars", xStars);
    field("SaveAbortedLevelsOnHistory", SaveAbortedLevelsOnHistory);
    field("SessionPersists", SessionPersists);
    field("AutoLevelFinished", AutoLevelFinished);
    field("UseMapQuests", UseMapQuests);
    field("PlayButtonTakesToGame", PlayButtonTakesToGame);
    field("BackButtonTakesToMenu", BackButtonTakesToMenu);
    field("BackFromGameDiscardsSession", BackFromGameDiscardsSession);
    field("ButtonToMap", ButtonToMap);
    field("Game_VersionCode", Game_VersionCode);
    field("FixDiscrepancy", FixDiscrepancy);
    field("EndGame_SceneToLoad", EndGame_SceneToLoad);
    field("EndGame_Behaviour", EndGame_Behaviour);
    field("EndGame_RemoveMapButton", EndGame_RemoveMapButton);
    field("AvoidMenuScene", AvoidMenuScene);
    // Just the raw flag. With `UseMenuLevels` on, `Infinite_Levels()` is false even when this is
    // true.
    field("_infinite_Levels", _infinite_Levels);
}

}  // namespace zorvan
