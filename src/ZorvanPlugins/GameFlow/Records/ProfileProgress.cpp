/*
 * Works out the player's progress from the level history: what has been won, which tiles and
 * levels are open, and what to play next. The latest win, the greatest level and the next level
 * all build on one list of wins in the current mode. Peeking at the next level changes nothing.
 * Asking for its id may end the game when none is left, and under the reset rule that clears the
 * history.
 */
#include <set>

#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile_Template.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"

namespace zorvan {
namespace {

/// The first of those that finished last, or null.
const LevelProfile* LatestOf(const std::vector<const LevelProfile*>& entries) {
    const auto finished = [](const LevelProfile* entry) { return entry->LevelFinished; };
    return entries.empty() ? nullptr : *std::ranges::max_element(entries, {}, finished);
}

}  // namespace

// The pointers lead into `LevelHistory`, so they must not be kept across a change to that vector.
std::vector<const LevelProfile*> Profile_Template::GetHistory_LevelsAboveBeated(float threshold) const {
    const GameMode mode = GameFlow::CurrentMode();
    std::vector<const LevelProfile*> wins;
    for (const LevelProfile& entry : LevelHistory) {
        if (entry.IsWon(threshold) && entry.Parameters.GameMode == mode) wins.push_back(&entry);
    }
    return wins;
}

const LevelProfile* Profile_Template::GetHistory_MostRecentBeated(float threshold) const {
    return LatestOf(GetHistory_LevelsAboveBeated(threshold));
}

const LevelProfile* Profile_Template::GetHistory_MostRecentBeated_OnTile(int tile, float threshold) const {
    auto wins = GetHistory_LevelsAboveBeated(threshold);
    std::erase_if(wins, [tile](const LevelProfile* entry) { return entry->Tile != tile; });
    return LatestOf(wins);
}

std::optional<int> Profile_Template::GetHistory_GreaterLevelEverBeated(float threshold) const {
    std::optional<int> greatest;
    for (const LevelProfile* entry : GetHistory_LevelsAboveBeated(threshold)) {
        // An empty optional compares below any value, so the first win replaces it.
        greatest = std::max(greatest, std::optional(entry->Parameters.ID));
    }
    return greatest;
}

int Profile_Template::GetHistory_DistinctLevelsCompleted(float threshold) const {
    return std::ranges::count_if(LevelHistory, [=](const LevelProfile& entry) { return entry.IsWon(threshold); });
}

// Unlike the queries built on the list of wins, this accepts an entry of any mode.
bool Profile_Template::GetHistory_IsLevelBeated(int levelID, const GameBehaviour& gb) const {
    return std::ranges::any_of(LevelHistory, [&](const LevelProfile& entry) {
        return entry.Parameters.ID == levelID && entry.Beated >= gb.LevelWonThreshold;
    });
}

bool Profile_Template::GetHistory_IsTileUnlocked(int tile, const GameBehaviour& gb) const {
    if (tile <= 1) return true;
    // Without this line a new player could enter a tile whose predecessor has no levels, since 0
    // of 0 would count as enough.
    if (LevelHistory.empty()) return false;
    const std::vector<int> before = DBReader::GetLevelsAtTile(tile - 1);
    const auto beaten = std::ranges::count_if(before, [&](int id) { return GetHistory_IsLevelBeated(id, gb); });
    // With 5 levels on the previous tile and `xStars` at 3, three beaten levels open this one in
    // `XStars` mode. Otherwise all 5 are needed.
    return beaten >= (gb.UnlockTileMode == UnlockTileModeEnum::XStars ? gb.xStars : std::ssize(before));
}

std::vector<int> Profile_Template::GetLevelsAvalaible() const {
    const float threshold = GameFlow::Rules().LevelWonThreshold;
    std::set<int> ids;
    for (const LevelProfile& entry : LevelHistory) {
        if (entry.IsWon(threshold)) ids.insert(entry.Parameters.ID);
    }
    // The set is sorted, so its last element is the greatest win. Wins of 5, 1 and 2 give 1, 2, 5,
    // 6, and no wins give just 1. The added id is not checked against the size of the table.
    ids.insert(ids.empty() ? 1 : SaturatingAdd(*ids.rbegin(), 1));
    return {ids.begin(), ids.end()};
}

std::vector<int> Profile_Template::GetAllLevelsInLevelParameters() const {
    std::vector<int> ids;
    for (int id = 1; id <= DBReader::GetMaxLevel(); ++id) ids.push_back(id);
    return ids;
}

bool Profile_Template::GameBeated() const {
    // A table without levels has no last one to beat.
    const int levels = DBReader::GetMaxLevel();
    // No win counts as 0, which is below the last level of any table that has one.
    const int greatest = GetHistory_GreaterLevelEverBeated(GameFlow::Rules().LevelWonThreshold).value_or(0);
    return levels > 0 && greatest >= levels;
}

std::optional<int> Profile_Template::PeekNextLevel(bool StraightNext) const {
    const GameBehaviour& rules = GameFlow::Rules();
    const LevelProfile* latest = GetHistory_MostRecentBeated(rules.LevelWonThreshold);
    if (!latest) return 1;
    const auto after = [&](int id) -> std::optional<int> {
        // Under infinite levels the ids run on past the table.
        if (id >= DBReader::GetMaxLevel() && !rules.Infinite_Levels()) return std::nullopt;
        // A win recorded with ID 0 leads on to level 1, and a negative ID is treated the same way.
        return SaturatingAdd(std::max(id, 0), 1);
    };
    if (rules.NextLevelBehaviour == NextLevelBehaviourEnum::GreaterLevelEverBeated && !StraightNext) {
        const int greatest = GetHistory_GreaterLevelEverBeated(rules.LevelWonThreshold).value_or(1);
        // With 7 as the greatest win and 3 as the latest, this gives 8, while a straight next
        // gives 4. When the greatest is the last level, the search falls through to the latest
        // win: in a table of 10, wins of 10 and then 4 lead to 5.
        if (const auto next = after(std::max(greatest, 1))) return next;
    }
    return after(latest->Parameters.ID);
}

int Profile_Template::GetNextLevel_ID(bool StraightNext) {
    if (const auto next = PeekNextLevel(StraightNext)) return *next;
    Trace::Log("ENDGAME: No hay mas niveles");
    return GetNextLevel_AfterLastLevel(StraightNext);
}

int Profile_Template::GetNextLevel_AfterLastLevel(bool isStraightNext) {
    EndGame();
    const int level = GetNextLevel_Endgame();
    // Only a straight next gets the scene codes. For other callers the level id is returned
    // whatever scene is configured.
    switch (GameFlow::Rules().EndGame_SceneToLoad) {
        case EndGameBehaviourSceneLoadEnum::GoToMap:
            Trace::Log("ENDGAME: AfterLastLevel: -3, al Mapa");
            return isStraightNext ? ToMap : level;
        case EndGameBehaviourSceneLoadEnum::GoToHome:
            Trace::Log("ENDGAME: AfterLastLevel: -2, al Home");
            return isStraightNext ? ToMenu : level;
        default: Trace::LogFormat("ENDGAME: AfterLastLevel: {0}", level); return level;
    }
}

int Profile_Template::GetNextLevel_Endgame() const {
    // A reset starts again at level 1. Otherwise the answer is 0, which
    // `LevelSession_Template::StartSession` turns into a randomly drawn level.
    if (GameFlow::Rules().EndGame_Behaviour == EndGameBehaviourEnum::ResetProfileLevels) return 1;
    Trace::Log("ENDGAME: endgame ya fue alcanzado, cargando nivel 0!");
    return 0;
}

void Profile_Template::EndGame() {
    Trace::Log("ENDGAME: Marco Perfil como pasado");
    if (GameFlow::Rules().EndGame_Behaviour == EndGameBehaviourEnum::ResetProfileLevels) {
        Trace::Log("ENDGAME: Limpiando Historico de niveles: El jugador vuelve a empezar!");
        LevelHistory.clear();
    }
    // Called after the clearing, so under the reset rule an override finds the history empty. If
    // the history is kept, this runs again each time a level past the last one is requested.
    EndGameHappened();
}

}  // namespace zorvan
