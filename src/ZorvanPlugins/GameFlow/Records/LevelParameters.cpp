/*
 * Looks up a level's parameters in the level table and lists the keys they are saved under, which
 * must stay the same for stored records to be read.
 */
#include "ZorvanPlugins/GameFlow/Records/LevelParameters.h"

#include "ZorvanPlugins/GameFlow/Records/StoredValues.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"

namespace zorvan {

LevelParameters LevelParameters::OfLevel(int level_id) {
    const auto row = DBReader::GetLevelParameters(level_id);
    // Two pairs, by the constructor's default.
    return row ? *row : LevelParameters(level_id, SceneNames::gameSceneName, 0);
}

void LevelParameters::Fields(JsonFields& field) {
    field("ID", ID);
    field("SceneName", SceneName);
    field("ParentLevel", ParentLevel);
    field("NumPairs", NumPairs);
    EnumField(field, "Category", Category);
    EnumField(field, "GameMode", GameMode);
}

}  // namespace zorvan
