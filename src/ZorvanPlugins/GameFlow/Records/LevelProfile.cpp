/*
 * Builds history entries from a session or straight from the level table, and corrects stored ones
 * as they are read.
 */
#include "ZorvanPlugins/GameFlow/Records/LevelProfile.h"

#include "Engine/Core/Math.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/StoredValues.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"

namespace zorvan {

void LevelProfile_Template::Fields(JsonFields& field) {
    field("Beated", Beated);
    field("LevelAborted", LevelAborted);
    field("Parameters", Parameters);
    field("Level", Level);
    field("Tile", Tile);
    MomentField(field, "_sessionStarted_binary", LevelStarted);
    MomentField(field, "_sessionFinished_binary", LevelFinished);
    if (!field.IsReading()) return;
    // Only values that were read are corrected: a Beated of 1.4 becomes 1, and a finish before the
    // start is moved up to the start.
    Beated = Clamp01(Beated);
    LevelFinished = std::max(LevelFinished, LevelStarted);
}

LevelProfile::LevelProfile(const LevelSession& session)
    : LevelProfile(session.Beated(), session.Parameters, session.Level(), session.Tile()) {
    LevelStarted = session.LevelStarted;
    LevelFinished = std::max(session.LevelFinished, session.LevelStarted);
    // An unfinished session counts as aborted, so IsWon is false for it whatever Beated says.
    LevelAborted = session.IsInProgress();
}

LevelProfile LevelProfile::Won(int level_id) {
    LevelProfile entry(1, LevelParameters::OfLevel(level_id), 0, 0);
    // A level without a place in the table keeps level 0 and tile 0.
    if (const auto place = DBReader::GetRelativeLevelAndTile(level_id)) {
        entry.Level = place->level;
        entry.Tile = place->tile;
    }
    return entry;
}

}  // namespace zorvan
