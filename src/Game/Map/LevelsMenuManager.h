#pragma once

#include <optional>
#include <unordered_map>

#include "Game/Map/TileState.h"
#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/GameFlow/GameBehaviour.h"

namespace zorvan {

class LevelsMenuManager;
class Quest;
class TileButtonSlate;
struct LevelProfile;

using StartLevelsMenuHandler = Event<const TileStates&>;
/// With the map quest, if there is one, and the player's stars.
using StartLevelsMenuQuestHandler = Event<Quest*, int>;

/// Runs the level map. As the scene wakes it works out from the history what is locked, open and beaten; then it
/// starts the tiles and the camera, and opens the level panel of a tile that is tapped. It saves nothing.
class LevelsMenuManager_Template : public Component, public HasInstance<LevelsMenuManager> {
public:
    TileStates TileState_Dictionary;
    std::map<int, Handle<TileButtonSlate>> TileButtonSlate_Dictionary;
    /// Counted only when map quests are on.
    int currentStars = 0;

    /// Raised in this order as the scene starts.
    Event<> OnStartLevelsMenu_1_Orientation;
    StartLevelsMenuHandler OnStartLevelsMenu_2_TilesStart;
    StartLevelsMenuQuestHandler OnStartLevelsMenu_3_Quests;
    Event<> OnStartLevelsMenu_4_ScrollManagerShouldStartNow, OnStartLevelsMenu_5_InitialPage;

    static UnlockTileModeEnum UnlockTileMode();
    static UnlockLevelModeEnum UnlockLevelMode();
    static int xStars();
    static bool UseQuestSystem();
    static float threshold();
    static Quest* CurrentLevelsQuest();
    static const std::vector<LevelProfile>& history();

    virtual void GenerateLevelsDictionary();
    /// Beaten or locked, by the history alone. `beated` gets the best result.
    virtual LevelStateEnum GetSingleLevelState(int levelIndex, float& beated);
    int LastTileUnlocked() const { return lastTileUnlocked; }

    /// The first button of a number stays.
    void RegisterThisTile(int index, TileButtonSlate* slate);
    virtual void TileClickedListener(int Tile, const std::vector<int>& Levels);
    virtual void QuestClickerListener(int /*Tile*/) {}
    virtual void TileLockedClicked(int Tile) = 0;
    virtual void BackToMenu() = 0;

    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// These may change the states once all are built.
    virtual TileStates PostGenerateDictionary(TileStates fullDictionary) = 0;
    virtual TileState PostGenerateTileState(TileState tileState, int myIndex, const TileStates& fullDictionary) = 0;
    virtual LevelState PostGenerateLevelState(LevelState levelState, int myIndex, int myParentIndex,
                                              const TileStates& fullDictionary) = 0;

private:
    using BestResults = std::unordered_map<int, float>;

    static BestResults ReadBestResults();
    bool IsTileOpen(int tile) const;
    TileState BuildTile(int tile, bool open);
    void PostGenerate();

    int lastTileUnlocked = 0;
    /// Kept while the states are built, so that the history is read once.
    std::optional<BestResults> bestResults_;
};

class LevelsMenuManager : public LevelsMenuManager_Template {
public:
    void TileLockedClicked(int) override {}
    void BackToMenu() override;
    void LoadQuestUIScene();

protected:
    TileStates PostGenerateDictionary(TileStates fullDictionary) override { return fullDictionary; }
    TileState PostGenerateTileState(TileState tileState, int, const TileStates&) override { return tileState; }
    LevelState PostGenerateLevelState(LevelState levelState, int, int, const TileStates&) override {
        return levelState;
    }
};

}  // namespace zorvan
