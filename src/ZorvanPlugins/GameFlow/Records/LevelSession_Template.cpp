/*
 * Sets up one play of a level and keeps it as a saved record. A start first fixes the parameters,
 * either from a level id and the current mode or from a ready-made set. Both ways then meet in one
 * routine that resets the times and flags, stores level and tile, and announces the start. Later
 * the finish is stamped and the result is measured against the win threshold of the game rules.
 */
#include "Engine/Core/Random.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/StoredValues.h"
#include "ZorvanPlugins/MemoryGame/Memory.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"

namespace zorvan {
namespace {

const char* SceneOf(GameMode sceneMode) {
    switch (sceneMode) {
        case GameMode::ARCADE: return SceneNames::ArcadeGameScene;
        case GameMode::SPECIAL_EVENT_TIME: return SceneNames::TimeGameScene;
        case GameMode::SPECIAL_EVENT_MOVES: return SceneNames::MovesGameScene;
        default: return SceneNames::gameSceneName;
    }
}

}  // namespace

bool LevelSession_Template::PlayerWon() const {
    // The threshold itself counts as a win.
    return ResolveBeated() >= GameFlow::Rules().LevelWonThreshold;
}

void LevelSession_Template::SetParameters(int level_id) {
    const GameMode mode = GameFlow::CurrentMode();
    const bool arcade = mode == GameMode::ARCADE, easy = mode == GameMode::NORMAL_EASY;
    const Handle<Memory> memory = Memory::i();
    const int pairs = arcade ? LevelSession::ArcadePairs : memory->GetLevelSize(level_id);
    const Categories category = easy ? memory->GetEasyModeCategory(level_id) : memory->GetRandomCategory(arcade);
    // In the two normal modes the level picks its own scene, while arcade and event modes force
    // theirs. The mode that is stored remains the current one, so a level with the time scene
    // played in NORMAL is still recorded as NORMAL.
    const GameMode sceneMode = easy || mode == GameMode::NORMAL ? memory->GetGameMode(level_id) : mode;
    Parameters = {level_id, SceneOf(sceneMode), 0, pairs, category, mode};
}

void LevelSession_Template::StartSession(int level_id, int level, int tile, bool lastLevel) {
    SetParameters(level_id == 0 ? DrawLevel() : level_id);
    // With id 0 the scene, pairs and category come from a drawn level, but the record keeps 0 as
    // its ID.
    Parameters.ID = level_id;
    Begin(level, tile, lastLevel);
}

int LevelSession_Template::DrawLevel() {
    const int levels = DBReader::GetMaxLevel();
    if (levels > 0) return Random::Range(1, levels + 1);
    // An empty table still yields an id, so the caller needs no failure path.
    Trace::LogError("GF: No level can be drawn, since the level table has none");
    return 1;
}

void LevelSession_Template::StartSession(const LevelParameters& parameters, int level, int tile, bool lastLevel) {
    SetParameters(parameters);
    Begin(level, tile, lastLevel);
}

void LevelSession_Template::Begin(int level, int tile, bool lastLevel) {
    Trace::LogFormat("GF: StartSession! LastLevel=={0}", lastLevel ? "True" : "False");
    // Both times start equal, so a session that was never stamped lasts zero.
    LevelStarted = LevelFinished = Moment::Now();
    NewSession = FinishedSession = false;
    SetLevel(level);
    SetTile(tile);
    LastLevelOnTile = lastLevel;
    // Fired last, when level, tile and flags already describe the new session.
    FireOnStartSession();
}

void LevelSession_Template::FireOnStartSession() {
    if (GameFlow* flow = GameFlow::i()) flow->FireOnStartSession();
}

void LevelSession_Template::StampFinishTime() {
    // If the clock is set back during play, the finish would precede the start. Started at 10:05
    // and finished at 10:00, the session is stored as finished at 10:05.
    LevelFinished = std::max(Moment::Now(), LevelStarted);
}

void LevelSession_Template::Change(int& field, int value, const Event<int>& changed) {
    // The field is updated before the event is raised, so a listener that reads it finds the new
    // value. Setting 3 over 3 raises nothing.
    if (std::exchange(field, value) != value) changed.Raise(value);
}

void LevelSession_Template::Fields(JsonFields& field) {
    Data::Fields(field);
    field("NewSession", NewSession);
    field("RatePopUpOnThisLevel", RatePopUpOnThisLevel);
    field("FinishedSession", FinishedSession);
    field("_Parameters", Parameters);
    field("LastLevelOnTile", LastLevelOnTile);
    field("_playerCannotWin", PlayerCannotWin);
    // The members are filled directly rather than through `Change`, so loading a session raises no
    // change events.
    field("_coinsGained", coinsGained_);
    field("_powerGained", powerGained_);
    field("_level", level_);
    field("_tile", tile_);
    MomentField(field, "_sessionStarted_binary", LevelStarted);
    MomentField(field, "_sessionFinished_binary", LevelFinished);
}

}  // namespace zorvan
