/*
 * Takes the player into a level and out of it again. A request is first resolved to a level ID and
 * its place on the map, then the current session is either resumed or closed and a new one
 * started, and the scene named by the session is loaded. The ways back to the menu and to the map
 * share `LeaveSession`, which decides whether the session ends or waits to be resumed. A profile
 * must be loaded before a level is asked for.
 */
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Events/FlowEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"

namespace zorvan {
namespace {

/// Assumed only when a caller does not know a level's position on its tile.
constexpr int UsualLevelsPerTile = 5;

}  // namespace

int GameFlow_Template::NumberOfLevels() {
    return DBReader::GetNumberOfLevelParameters();
}

// Replaces the `NextLevel` marker by the profile's answer, which may be `ToMap` or `ToMenu`
// instead of a level. Other IDs pass unchanged, so resolving twice does no harm.
int GameFlow_Template::ResolveLevel(int level_id) {
    return level_id == NextLevel ? Profile->GetNextLevel_ID(isGameScene()) : level_id;
}

void GameFlow_Template::GoToGame(int level_id) {
    level_id = ResolveLevel(level_id);
    // If the level is the 5th of 5 on its tile, it is passed on as final. An ID with no place in
    // the table goes on with zeros.
    const auto place = DBReader::GetRelativeLevelAndTile(level_id);
    if (!GB_UseLevelsMenu() || !place) return GoToGame_Internal(level_id, false, 0, 0, false);
    GoToGame_Internal(level_id, false, place->level, place->tile, place->level == place->levelsOnTile);
}

void GameFlow_Template::GoToGame_Internal(int level_id, bool discardOldSession, int level_relative, int tile,
                                          bool finalLevel) {
    const bool onlyRandomLevels = GB_EndGame_Behaviour() == EndGameBehaviourEnum::LoadLevel0 && Profile->GameBeated();
    // Once the game is beaten under `LoadLevel0`, a positive ID becomes 0 as well. Negative IDs
    // pass through, to be handled below.
    if (level_id == 0 || (level_id > 0 && onlyRandomLevels)) {
        level_id = level_relative = tile = 0;
        finalLevel = false;
    }
    // Read before `FinishSession` can replace the session, whose scene name `IsGameScene` compares
    // with.
    const bool fromGameScene = isGameScene();
    if (!CurrentSession) RenewSession();
    level_id = ResolveLevel(level_id);
    // Level 13 on tile 2 gives 13 - 5 * 2 = 3; with tile 0 the result is the level ID itself.
    if (level_relative == 0)
        level_relative = SaturatingSubtract(level_id, SaturatingMultiply(UsualLevelsPerTile, tile));

    // The same level in another mode is a different session, so both ID and mode must match.
    const bool resumes = !ClosesOnLeaving() && CurrentSession->IsInProgress() &&
                         CurrentSession->Parameters.ID == level_id && CurrentSession->Parameters.GameMode == GameMode;
    if (!resumes) FinishSession(discardOldSession);
    // These two destinations are tested after `FinishSession`, so a finished level is already
    // merged and stored when the player leaves the game.
    if (level_id == Profile::ToMap) return ChangeScene(levelsMenuSceneName, GameToMenu_LoadingScreen());
    if (level_id == Profile::ToMenu) return ChangeScene(menuSceneName, GameToMenu_LoadingScreen());

    // False for a resumed session, which goes back into its scene with its state untouched.
    if (CurrentSession->NewSession) {
        // After the table's last level there is no tile to unlock.
        const bool lastOnTile = finalLevel && GB_UseLevelsMenu() && level_id != NumberOfLevels();
        // Fired before `StartSession`, so a listener still finds the session unstarted and must
        // take the level from the event.
        AnnounceNewSession(level_id);
        CurrentSession->StartSession(level_id, level_relative, tile, lastOnTile);
        CurrentSession->Save();
    }
    EnterSessionScene(fromGameScene);
}

void GameFlow_Template::AnnounceNewSession(int level_id) {
    GEvent_GF_PlayerGoesIntoNewSession{.level_id = level_id, .gameMode = GameMode}.FireEvent(
        "Player Goes Into New Session");
}

void GameFlow_Template::EnterSessionScene(bool fromGameScene) {
    ChangeScene(CurrentSession->Parameters.SceneName,
                fromGameScene ? GameToGame_LoadingScreen() : MenuToGame_LoadingScreen());
}

// A session closed here skips the merge of its results, and enters the history only if sessions
// persist.
void GameFlow_Template::BackToMenu(bool Discard) {
    AdManager::Banner_Hide();
    // A session that is left finished is closed when the menu wakes.
    if (LeaveSession() && Discard) SessionDiscard(GB_SessionPersists());
    ChangeScene(menuSceneName, GameToMenu_LoadingScreen());
}

// The argument is ignored. The session is closed before the scene changes, because the map's load
// handler does not dispose of sessions as the menu's does.
void GameFlow_Template::BackToLevelsMenu(bool) {
    if (LeaveSession()) FinishSession(false);
    ChangeScene(levelsMenuSceneName, GameToMenu_LoadingScreen());
}

/// True when leaving has marked the session finished, so that it is to be closed.
bool GameFlow_Template::LeaveSession() {
    if (!CurrentSession || CurrentSession->NewSession) return false;
    // An arcade run is dropped at once and not stored; false tells the caller that nothing is left
    // to close.
    if (CurrentSession->IsArcade()) {
        SessionDiscard(false);
        return false;
    }
    // The session stays in progress, ready for `GoToGame` to resume it.
    if (!ClosesOnLeaving()) return false;
    CurrentSession->FinishedSession = true;
    CurrentSession->StampFinishTime();
    CurrentSession->Save();
    return true;
}

}  // namespace zorvan
