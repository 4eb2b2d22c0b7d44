/*
 * Answers questions about the rules of the app flow by reading one shared `GameBehaviour` at the
 * moment of the call. Nothing is cached, so replacing the pointer or overwriting the struct behind
 * it changes the next answer at once. Most accessors pass a member on as it is; the splash wait is
 * clamped and the endless-levels answer is computed. The pointer is dereferenced unchecked, so
 * whoever sets it must keep it non-null.
 */
#pragma once

#include <algorithm>
#include <memory>

#include "ZorvanPlugins/GameFlow/GameBehaviour.h"

namespace zorvan {

/// The app flow's settings, and its read-only view of each.
class GameBehaviourProperties {
public:
    // In seconds. It is the upper bound of the clamp in `WaitAfterAnimation()`, whose lower bound
    // is 0: a setting of -2 gives 0, 4 gives 4 and 60 gives 10.
    static constexpr float LongestSplashWait = 10;

    /// Never null. Until the asset arrives it holds the defaults, except that sessions do not persist.
    std::shared_ptr<GameBehaviour> gameBehaviour =
        std::make_shared<GameBehaviour>(GameBehaviour{.SessionPersists = false});

    // Plain `auto` makes these accessors return copies, so a caller cannot change a setting
    // through them.
    auto GB_FixProfileSessionDiscrepancy() const { return gameBehaviour->FixDiscrepancy; }
    auto GB_LevelWonThreshold() const { return gameBehaviour->LevelWonThreshold; }
    auto GB_BackButtonTakesToMenu() const { return gameBehaviour->BackButtonTakesToMenu; }
    auto GB_WinGameBehaviour() const { return gameBehaviour->WinGameBehaviour; }
    auto GB_WinGameBehaviourMenuLevels() const { return gameBehaviour->WinGameBehaviourMenuLevels; }
    auto GB_LoseGameBehaviour() const { return gameBehaviour->LoseGameBehaviour; }
    // `SessionDispose` asks this when the session was not won; a win is merged whatever it says.
    auto GB_MergeWhenLoseBehaviour() const { return gameBehaviour->MergeWhenLoseBehaviour; }
    auto GB_NextLevelBehaviour() const { return gameBehaviour->NextLevelBehaviour; }
    auto GB_UnlockLevelMode() const { return gameBehaviour->UnlockLevelMode; }
    auto GB_UnlockTileMode() const { return gameBehaviour->UnlockTileMode; }
    auto GB_xStars() const { return gameBehaviour->xStars; }
    auto GB_UseLevelSelector() const { return gameBehaviour->UseLevelSelector; }
    auto GB_UseLevelSelector_Debug() const { return gameBehaviour->UseLevelSelector_Debug; }
    auto GB_UseMenuLevels_Debug() const { return gameBehaviour->UseMenuLevels_Debug; }
    // The name differs from the member: this reads `UseMenuLevels`.
    auto GB_UseLevelsMenu() const { return gameBehaviour->UseMenuLevels; }
    // Matters to `StoreSession` for a started session that was not marked finished; finished ones
    // are stored without it.
    auto GB_SaveAbortedLevelsOnHistory() const { return gameBehaviour->SaveAbortedLevelsOnHistory; }
    auto GB_BackFromGameDiscardsSession() const { return gameBehaviour->BackFromGameDiscardsSession; }
    auto GB_AutoLevelFinished() const { return gameBehaviour->AutoLevelFinished; }
    auto GB_UseMapQuests() const { return gameBehaviour->UseMapQuests; }
    auto GB_PlayButtonTakesToGame() const { return gameBehaviour->PlayButtonTakesToGame; }
    auto GB_ButtonToMap() const { return gameBehaviour->ButtonToMap; }
    // Returns a fresh copy of the string, which stays valid after the settings are replaced.
    auto GB_Game_VersionCode() const { return gameBehaviour->Game_VersionCode; }
    auto GB_EndGame_Behaviour() const { return gameBehaviour->EndGame_Behaviour; }
    auto GB_EndGame_SceneToLoad() const { return gameBehaviour->EndGame_SceneToLoad; }
    auto GB_EndGame_RemoveMapButton() const { return gameBehaviour->EndGame_RemoveMapButton; }
    auto GB_Default_Orientation() const { return gameBehaviour->default_Orientation; }
    auto GB_AvoidMenuScene() const { return gameBehaviour->AvoidMenuScene; }
    // Calls the method and not the raw `_infinite_Levels`, so a game with a level map gets false
    // here.
    auto GB_Infinite_Levels() const { return gameBehaviour->Infinite_Levels(); }
    // False until the asset arrives, although the struct's own default is true. `RenewSession`
    // passes this on when it creates a session, so one created before then keeps the early answer.
    auto GB_SessionPersists() const { return gameBehaviour->SessionPersists; }

    // The number of the save format; the text in `GB_Game_VersionCode()` is a separate setting.
    auto VersionCode() const { return gameBehaviour->VersionCode; }
    /// In seconds. However long the settings ask for, the splash ends.
    float WaitAfterAnimation() const { return std::clamp(gameBehaviour->WaitAfterAnimation, 0.f, LongestSplashWait); }
    // `ChangeScene` tests these modes for `LoadingScreen` alone, so `Sync` and `ASync` lead to the
    // same plain load.
    auto SplashToMenu_LoadingScreen() const { return gameBehaviour->SplashToMenu_LoadingScreen; }
    auto MenuToGame_LoadingScreen() const { return gameBehaviour->MenuToGame_LoadingScreen; }
    auto GameToMenu_LoadingScreen() const { return gameBehaviour->GameToMenu_LoadingScreen; }
    auto SplashToGame_LoadingScreen() const { return gameBehaviour->SplashToGame_LoadingScreen; }
    auto GameToGame_LoadingScreen() const { return gameBehaviour->GameToGame_LoadingScreen; }
    auto MenuToMenuLevels_LoadingScreen() const { return gameBehaviour->MenuToMenuLevels_LoadingScreen; }
    auto MenuLevelsToMenu_LoadingScreen() const { return gameBehaviour->MenuLevelsToMenu_LoadingScreen; }
    auto NewProfilePanel() const { return gameBehaviour->NewProfilePanel; }
    auto ForceNewProfile() const { return gameBehaviour->ForceNewProfile; }
    auto ForceNewSession() const { return gameBehaviour->ForceNewSession; }
};

}  // namespace zorvan
