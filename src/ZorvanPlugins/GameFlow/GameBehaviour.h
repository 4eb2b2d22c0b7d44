#pragma once

#include <string>

#include "ZorvanPlugins/Resolution/Orientation.h"

namespace zorvan {

class JsonFields;

/// How a scene change is carried out.
enum class LoadingMode { LoadingScreen, Sync, ASync };
/// Where a win leads without the level map, and with it.
enum class WinGameBehaviourEnum { ContinueToNextLevel, BackToMenuAfterLevel };
enum class WinGameBehaviourMenuLevelsEnum { ContinueUntilTileCompleted, ContinueToNextLevel, BackToMenuAfterLevel };
enum class LoseGameBehaviourEnum { BackToMenu, RestartLevel, GoToNextLevel };
/// Whether what a lost session gained still reaches the profile.
enum class MergeWhenLoseGameBehaviourEnum { DiscardSessionBenefits, MergeBenefits };
/// The next level follows the latest win, or the highest one.
enum class NextLevelBehaviourEnum { MostRecentSession, GreaterLevelEverBeated };
/// A tile opens when all levels of the one before are won, or `xStars` of them.
enum class UnlockTileModeEnum { AllStars, XStars };
/// The levels of an open tile open one by one; the same with no replays; all at once; or all after the first.
enum class UnlockLevelModeEnum { NextLevel, NextLevelForced, AllLevels, AfterFirst };
enum class ButtonToMapEnum { Never, Always, DisabledOnFirstPlay };
/// What happens at start-up to a stored session that the profile's progress does not allow.
enum class FixProfileSessionDiscrepancy { DontFix, MatchProfileToSession, KillSession };
enum class EndGameBehaviourSceneLoadEnum { NextLevel, GoToHome, GoToMap };
/// After the last level come random ones, or the game begins again.
enum class EndGameBehaviourEnum { LoadLevel0, ResetProfileLevels };

/// The settings asset of the app flow: how scenes load, and the rules of winning, losing and unlocking.
struct GameBehaviour {
    /// Of the save format. -1 never steps a stored profile up.
    int VersionCode = 0;
    Orientation default_Orientation = Orientation::Portrait;
    /// Seconds between the end of the splash animation and leaving the splash.
    float WaitAfterAnimation = 1;

    LoadingMode SplashToMenu_LoadingScreen = LoadingMode::Sync;
    LoadingMode MenuToGame_LoadingScreen = LoadingMode::LoadingScreen;
    LoadingMode GameToMenu_LoadingScreen = LoadingMode::LoadingScreen;
    LoadingMode SplashToGame_LoadingScreen = LoadingMode::LoadingScreen;
    LoadingMode GameToGame_LoadingScreen = LoadingMode::LoadingScreen;
    LoadingMode MenuToMenuLevels_LoadingScreen = LoadingMode::LoadingScreen;
    LoadingMode MenuLevelsToMenu_LoadingScreen = LoadingMode::LoadingScreen;

    bool NewProfilePanel = true;
    /// These two ignore what is stored.
    bool ForceNewProfile = false;
    bool ForceNewSession = false;

    /// The fraction of a level that counts as a win.
    float LevelWonThreshold = 1;
    WinGameBehaviourEnum WinGameBehaviour = WinGameBehaviourEnum::ContinueToNextLevel;
    LoseGameBehaviourEnum LoseGameBehaviour = LoseGameBehaviourEnum::BackToMenu;
    MergeWhenLoseGameBehaviourEnum MergeWhenLoseBehaviour = MergeWhenLoseGameBehaviourEnum::DiscardSessionBenefits;
    NextLevelBehaviourEnum NextLevelBehaviour = NextLevelBehaviourEnum::MostRecentSession;

    /// Without the map, the play button starts the level that it is given.
    bool UseLevelSelector = true;
    bool UseLevelSelector_Debug = false;
    /// The game has a level map.
    bool UseMenuLevels = true;
    /// All of the map reads as unlocked.
    bool UseMenuLevels_Debug = false;
    WinGameBehaviourMenuLevelsEnum WinGameBehaviourMenuLevels =
        WinGameBehaviourMenuLevelsEnum::ContinueUntilTileCompleted;
    UnlockTileModeEnum UnlockTileMode = UnlockTileModeEnum::AllStars;
    UnlockLevelModeEnum UnlockLevelMode = UnlockLevelModeEnum::NextLevel;
    int xStars = 0;

    bool SaveAbortedLevelsOnHistory = true;
    /// The session is saved, and survives leaving the level and restarting the app.
    bool SessionPersists = true;
    /// A level's end leads on at once, without waiting for its pop-up.
    bool AutoLevelFinished = false;
    bool UseMapQuests = false;
    bool PlayButtonTakesToGame = false;
    bool BackButtonTakesToMenu = false;
    /// Leaving a level closes its session even when sessions persist.
    bool BackFromGameDiscardsSession = false;
    ButtonToMapEnum ButtonToMap = ButtonToMapEnum::DisabledOnFirstPlay;
    std::string Game_VersionCode;
    FixProfileSessionDiscrepancy FixDiscrepancy = FixProfileSessionDiscrepancy::MatchProfileToSession;

    EndGameBehaviourSceneLoadEnum EndGame_SceneToLoad = EndGameBehaviourSceneLoadEnum::NextLevel;
    EndGameBehaviourEnum EndGame_Behaviour = EndGameBehaviourEnum::LoadLevel0;
    bool EndGame_RemoveMapButton = false;
    /// The splash leads straight into the next level.
    bool AvoidMenuScene = false;
    bool _infinite_Levels = true;

    /// Levels go on past the end of the table, which a map cannot show.
    bool Infinite_Levels() const { return !UseMenuLevels && _infinite_Levels; }

    void Fields(JsonFields& field);
};

}  // namespace zorvan
