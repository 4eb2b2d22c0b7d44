/*
 * Compares the loaded session with the level that the profile would play next and, where the
 * unlocking rules would not have let the player into that session, settles the conflict as the
 * settings say. `CheckDiscrepancy` filters out the sessions that cannot be compared,
 * `AllowsSession` applies the rules, and then either the session is closed or the profile's
 * history is rewritten to fit it. Both the session and the profile must be loaded before the check
 * runs.
 */
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"

namespace zorvan {

/// The session and the profile are separate files, so one may be ahead of the other.
void GameFlow_Template::CheckDiscrepancy() {
    // Dereferenced without a test, so `CurrentSession` must be set by now.
    const LevelSession& session = *CurrentSession;
    // An arcade run and level 0 have no place in the order of levels, so there is no progress to
    // hold them against.
    if (!session.IsInProgress() || session.IsArcade() || session.Parameters.ID == 0) return;
    const std::optional<int> nextLevel = Profile->PeekNextLevel(false);
    // With no next level, or with the game beaten and no endless levels, there is nothing to
    // measure the session by, and it is left alone.
    const bool gameEnded = !nextLevel || (Profile->GameBeated() && !GB_Infinite_Levels());
    if (gameEnded || AllowsSession(*nextLevel)) return;

    switch (GB_FixProfileSessionDiscrepancy()) {
        // Closed without merging its results. Whether it still enters the history is decided in
        // `StoreSession`.
        case FixProfileSessionDiscrepancy::KillSession: return SessionDiscard(true);
        case FixProfileSessionDiscrepancy::MatchProfileToSession: return MatchProfileToSession(*nextLevel);
        case FixProfileSessionDiscrepancy::DontFix: return;
    }
}

// Expects a real level ID in `nextLevel`. Apart from the tile-based modes, the test is a plain
// comparison of IDs.
bool GameFlow_Template::AllowsSession(int nextLevel) const {
    const int level = CurrentSession->Parameters.ID, tile = CurrentSession->Tile();
    // With a selector, earlier levels can be replayed: if 7 is next, a session on 5 passes.
    // Without one, just 7 does.
    if (!GB_UseLevelsMenu()) return GB_UseLevelSelector() ? level <= nextLevel : level == nextLevel;

    switch (GB_UnlockLevelMode()) {
        case UnlockLevelModeEnum::NextLevelForced: return level == nextLevel;
        case UnlockLevelModeEnum::NextLevel: return level <= nextLevel;
        case UnlockLevelModeEnum::AllLevels: return Profile->GetHistory_IsTileUnlocked(tile, *gameBehaviour);
        case UnlockLevelModeEnum::AfterFirst: {
            const std::vector<int> levels = DBReader::GetLevelsAtTile(tile);
            // The lowest ID on the tile counts as its first level. A tile with no listed levels
            // makes the session's level its own first, which leaves the tile's lock to decide.
            const int first = levels.empty() ? level : std::ranges::min(levels);
            return Profile->GetHistory_IsTileUnlocked(tile, *gameBehaviour) &&
                   (level == first || Profile->GetHistory_IsLevelBeated(first, *gameBehaviour));
        }
    }
    return true;
}

// Works in both directions. With a session on 8 and 5 next, wins for 5, 6 and 7 are added where
// missing and the erase range is empty. With a session on 3 and 5 next, the loop does not run and
// the entries of this mode for 4 and 5 are erased.
void GameFlow_Template::MatchProfileToSession(int nextLevel) {
    const int level = CurrentSession->Parameters.ID;
    const zorvan::GameMode mode = CurrentSession->Parameters.GameMode;
    // The signed gap, taken before the history changes: 8 against 5 gives 3, and 3 against 5 gives
    // -2.
    FixMatchProfileToSession(SaturatingSubtract(level, nextLevel));
    for (int id = nextLevel; id < level; ++id) {
        if (!Profile->GetHistory_IsLevelBeated(id, *gameBehaviour))
            Profile->LevelHistory.push_back(LevelProfile::Won(id));
    }
    // The progress of the other modes is no part of this one's.
    std::erase_if(Profile->LevelHistory, [=](const LevelProfile& entry) {
        return entry.Parameters.GameMode == mode && entry.Parameters.ID > level && entry.Parameters.ID <= nextLevel;
    });
}

}  // namespace zorvan
