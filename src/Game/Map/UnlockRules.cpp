// From the level history to the states of the map's tiles and levels.

#include "Game/Map/LevelsMenuManager.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Quests/Quest.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"

namespace zorvan {
namespace {

/// Whether the level that follows `earlier` on an open tile can be played.
bool OpensAfter(const LevelStates& earlier, UnlockLevelModeEnum mode) {
    // With nothing before it, this is the tile's first level, which opens in every mode.
    if (earlier.Count() == 0 || mode == UnlockLevelModeEnum::AllLevels) return true;
    // AfterFirst looks at the tile's first level, the other modes at the one just before. With
    // level 1 beaten and level 2 only unlocked, level 3 opens under AfterFirst but not under
    // NextLevel.
    const auto key = mode == UnlockLevelModeEnum::AfterFirst ? earlier.begin() : earlier.end() - 1;
    return key->second.State == LevelStateEnum::Beated;
}

}  // namespace

UnlockTileModeEnum LevelsMenuManager_Template::UnlockTileMode() {
    return GameFlow::Rules().UnlockTileMode;
}

UnlockLevelModeEnum LevelsMenuManager_Template::UnlockLevelMode() {
    return GameFlow::Rules().UnlockLevelMode;
}

int LevelsMenuManager_Template::xStars() {
    return GameFlow::Rules().xStars;
}

bool LevelsMenuManager_Template::UseQuestSystem() {
    return GameFlow::Rules().UseMapQuests;
}

float LevelsMenuManager_Template::threshold() {
    return GameFlow::i() ? GameFlow::Rules().LevelWonThreshold : 0.5f;
}

Quest* LevelsMenuManager_Template::CurrentLevelsQuest() {
    Profile* profile = GameFlow::CurrentProfile();
    return profile ? profile->Quests.CurrentLevelsQuest().get() : nullptr;
}

const std::vector<LevelProfile>& LevelsMenuManager_Template::history() {
    static const std::vector<LevelProfile> none;
    // Static, so that the returned reference stays valid when there is no profile.
    return GameFlow::CurrentProfile() ? GameFlow::CurrentProfile()->LevelHistory : none;
}

// Goes upwards from tile 1, because IsTileOpen reads the finished entry of the tile before. The
// best results are read once for the whole loop and then dropped, so that later calls of
// GetSingleLevelState see new history.
void LevelsMenuManager_Template::GenerateLevelsDictionary() {
    TileState_Dictionary.clear();
    bestResults_ = ReadBestResults();
    for (int tile = 1, last = DBReader::GetMaxTile(); tile <= last; ++tile) {
        const bool open = IsTileOpen(tile);
        if (open) lastTileUnlocked = tile;
        TileState_Dictionary.emplace(tile, BuildTile(tile, open));
    }
    bestResults_.reset();
    PostGenerate();
}

LevelsMenuManager_Template::BestResults LevelsMenuManager_Template::ReadBestResults() {
    BestResults results;
    for (const LevelProfile& entry : history()) {
        if (entry.LevelAborted) continue;
        float& best = results[entry.Parameters.ID];
        // Runs of 0.3, 0.8 and 0.6 leave 0.8; aborted runs do not count.
        best = std::max(best, entry.Beated);
    }
    return results;
}

LevelStateEnum LevelsMenuManager_Template::GetSingleLevelState(int levelIndex, float& beated) {
    // The history is read only when no generation is under way. The local copy must outlive the
    // reference below.
    const BestResults fresh = bestResults_ ? BestResults() : ReadBestResults();
    const BestResults& results = bestResults_.has_value() ? bestResults_.value() : fresh;
    const bool played = results.contains(levelIndex);
    beated = played ? results.at(levelIndex) : 0;
    // Never gives Unlocked, which BuildTile decides from the levels before. A level without a run
    // is not beaten even at a threshold of 0.
    return played && beated >= threshold() ? LevelStateEnum::Beated : LevelStateEnum::Locked;
}

bool LevelsMenuManager_Template::IsTileOpen(int tile) const {
    if (tile == 1) return true;
    const Quest* gate = UseQuestSystem() ? CurrentLevelsQuest() : nullptr;
    // An unfinished quest placed after tile 10 closes tile 11 and all beyond it; tile 10 still
    // follows the rules below.
    if (gate && !gate->isCompleted() && gate->TileToPlaceAfter() < tile) return false;
    const TileState& before = TileState_Dictionary.at(tile - 1);
    // Counts beaten levels on the tile before: if xStars is 3, two beaten levels keep this tile
    // closed and three open it.
    if (UnlockTileMode() == UnlockTileModeEnum::XStars) return std::ssize(before.CompletedLevels()) >= xStars();
    return before.AllLevelsCompleted();
}

TileState LevelsMenuManager_Template::BuildTile(int tile, bool open) {
    const bool allOpen = GameFlow::Rules().UseMenuLevels_Debug;
    TileState state(tile, open || allOpen ? TileStateEnum::Unlocked : TileStateEnum::Locked);
    LevelStates& levels = state.LevelsState_Dictionary;
    for (const int id : DBReader::GetLevelsAtTile(tile)) {
        LevelState level(id);
        if (open) level.State = GetSingleLevelState(id, level.Beated);
        // `levels` holds only the levels already handled, so the order of the level table decides
        // what opens next.
        const bool opens = open && level.State == LevelStateEnum::Locked && OpensAfter(levels, UnlockLevelMode());
        // The debug rule overrides the result for every level, so even beaten ones show as
        // Unlocked.
        if (opens || allOpen) level.State = LevelStateEnum::Unlocked;
        levels.SetItem(id, level);
    }
    // On a closed tile each level stays Locked, so a tile that has levels cannot become Beated
    // before it opens.
    if (!allOpen && state.AllLevelsCompleted()) state.State = TileStateEnum::Beated;
    return state;
}

void LevelsMenuManager_Template::PostGenerate() {
    TileState_Dictionary = PostGenerateDictionary(TileState_Dictionary);
    for (auto& [number, tile] : TileState_Dictionary) {
        // A copy, since the tile is replaced and its dictionary written to during the loop. The
        // level hook gets the levels as they were before the tile hook, and its results overwrite
        // theirs.
        const LevelStates levels = tile.LevelsState_Dictionary;
        tile = PostGenerateTileState(tile, number, TileState_Dictionary);
        for (const auto& [id, level] : levels) {
            tile.LevelsState_Dictionary.SetItem(id, PostGenerateLevelState(level, id, number, TileState_Dictionary));
        }
    }
}

}  // namespace zorvan
