// Where a level leads once it has ended.

#include "Game/Controllers/GameController_Template.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"

namespace zorvan {

// Wins follow one of two rules, depending on whether the game has a levels map. The route only
// stores an action, except where the rules run it at once.
void LevelController::RouteWin() {
    if (!UseLevelsMenu()) {
        switch (WinMode()) {
            case WinGameBehaviourEnum::ContinueToNextLevel: return PlayerWon_NoLevelsMenu_GoToNextLevel();
            case WinGameBehaviourEnum::BackToMenuAfterLevel: return PlayerWon_NoLevelsMenu_BackToMenu();
        }
        return;
    }
    switch (WinModeLevelsMenu()) {
        case WinGameBehaviourMenuLevelsEnum::ContinueUntilTileCompleted:
            // Uses the remembered flag, as the won session has been closed before the routing.
            return temporal_LastLevelOnTile ? PlayerWon_LevelsMenu_BackToMenu() : PlayerWon_LevelsMenu_GoToNextLevel();
        case WinGameBehaviourMenuLevelsEnum::ContinueToNextLevel: return PlayerWon_LevelsMenu_GoToNextLevel();
        case WinGameBehaviourMenuLevelsEnum::BackToMenuAfterLevel: return PlayerWon_LevelsMenu_BackToMenu();
    }
}

void LevelController::RouteLoss() {
    switch (LoseMode()) {
        case LoseGameBehaviourEnum::BackToMenu:
            return UseLevelsMenu() ? PlayerLost_LevelsMenu_BackToMenu() : PlayerLost_NoLevelsMenu_BackToMenu();
        case LoseGameBehaviourEnum::RestartLevel:
            return UseLevelsMenu() ? PlayerLost_LevelsMenu_RestartLevel() : PlayerLost_NoLevelsMenu_RestartLevel();
        // This loss has a single route, with or without the map; the map is taken into account
        // when the action runs.
        case LoseGameBehaviourEnum::GoToNextLevel: return PlayerLost_NoLevelsMenu_GoToNextLevel();
    }
}

// The action is stored before it may run, since `Post_LevelFinished` takes it from the field. With
// `AutoLevelFinished` the level is thus left from inside `LevelFinished`.
void LevelController::SetAfterLevel(std::function<void()> action) {
    AfterLevel_Callback = {this, std::move(action)};
    if (AutoLevelFinished()) Post_LevelFinished();
}

void LevelController::PlayerWon_NoLevelsMenu_GoToNextLevel() {
    // Nothing is loaded yet: the flow is only called when the stored action runs.
    SetAfterLevel([] { Flow().GoToGame(GameFlow::NextLevel); });
}

void LevelController::PlayerWon_LevelsMenu_GoToNextLevel() {
    SetAfterLevel([this] { GoToNextLevelOnMap(); });
}

void LevelController::PlayerWon_NoLevelsMenu_BackToMenu() {
    SetAfterLevel([] { Flow().BackToMenu(false); });
}

void LevelController::PlayerWon_LevelsMenu_BackToMenu() {
    SetAfterLevel([] { Flow().BackToLevelsMenu(false); });
}

void LevelController::PlayerLost_NoLevelsMenu_BackToMenu() {
    SetAfterLevel([] { Flow().BackToMenu(false); });
}

void LevelController::PlayerLost_LevelsMenu_BackToMenu() {
    SetAfterLevel([] { Flow().BackToLevelsMenu(false); });
}

void LevelController::PlayerLost_NoLevelsMenu_RestartLevel() {
    // The level's ID comes from the remembered copy because the session may be closed by now.
    // Without a map there is no place to pass on, hence the zeros and `false`.
    SetAfterLevel([this] { Flow().GoToGame_Internal(temporal_myLevelID, false, 0, 0, false); });
}

void LevelController::PlayerLost_NoLevelsMenu_GoToNextLevel() {
    // This is the way with the map too, and there the next level has to keep its tile.
    SetAfterLevel([] {
        if (UseLevelsMenu()) return Flow().GoToGame(GameFlow::NextLevel);
        Flow().GoToGame_Internal(GameFlow::NextLevel, false, 0, 0, false);
    });
}

void LevelController::PlayerLost_LevelsMenu_RestartLevel() {
    SetAfterLevel([this] {
        // On the map the restarted level needs its old position, tile and last-on-tile flag, or
        // its end would be taken for that of a level elsewhere.
        Flow().GoToGame_Internal(temporal_myLevelID, false, temporal_Level, temporal_tile, temporal_LastLevelOnTile);
    });
}

// Positions on a tile count from 1. After position 4 of tile 2 comes position 5 of tile 2, but if
// 4 was the tile's last, position 1 of tile 3 follows.
void LevelController::GoToNextLevelOnMap() {
    const int tile = SaturatingAdd(temporal_tile, temporal_LastLevelOnTile ? 1 : 0);
    const int position = temporal_LastLevelOnTile ? 1 : SaturatingAdd(temporal_Level, 1);
    // There is no tile after the highest one, so the player returns to the map.
    if (temporal_LastLevelOnTile && tile > DBReader::GetMaxTile()) return Flow().BackToLevelsMenu(false);
    // The next ID may be at most `NumberOfLevels`. With 100 levels, level 99 leads to 100, and
    // level 100 falls through to the steps below.
    if (temporal_myLevelID < GameFlow::NumberOfLevels()) {
        // The new level is its tile's last when its position equals the number of levels there:
        // position 5 of 5 is, 4 of 5 is not.
        const bool lastOnTile = position == std::ssize(DBReader::GetLevelsAtTile(tile));
        return Flow().GoToGame_Internal(temporal_myLevelID + 1, false, position, tile, lastOnTile);
    }
    if (Session().FinishedSession) {
        // Stays empty when the scene has no `WinButton_Transform`, and the session is then
        // finished without a starting point for the coins.
        std::optional<Vec2> coinsFrom;
        if (WinButton_Transform) coinsFrom = WinButton_Transform->rect.WorldPosition();
        Flow().FinishSession(false, coinsFrom);
    }
    // Comes last, so that a finished session is closed before the next level is asked for.
    Flow().GoToGame(GameFlow::NextLevel);
}

}  // namespace zorvan
