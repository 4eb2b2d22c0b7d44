#include <numeric>

#include <nlohmann/json.hpp>

#include "Support/PlayerTest.h"

namespace zorvan {
namespace {

class MapJourney : public PlayerTest {
public:
    MapJourney() { Tune("GAME_PLAY", R"({"SPECIAL_LEVELS": 0, "HINT_TUTORIAL_LEVEL": -1})"); }

    void OpenMap() {
        WaitForScene("Menu");
        TapWhenReady("playButton");
        WaitForScene("LevelsMenu");
    }

    void PlayTile(const std::string& tile) {
        TapWhenReady(tile);
        TapWhenReady("LevelPanel/Play");
        WaitForBoard();
    }

    std::string LookOf(const std::string& tile) { return ItemsIn(tile + "/TileImage").at(0).sprite.value(); }
};

TEST_F(MapJourney, ANewPlayerWinsTheFirstTileAndFindsTheSecondOpen) {
    StartProcess();
    OpenMap();
    EXPECT_EQ(LookOf("Tile1"), "Tiles/open-0");
    EXPECT_EQ(LookOf("Tile2"), "Tiles/locked");

    PlayTile("Tile1");
    for (int level = 1; level <= 5; ++level) {
        if (level > 1) WaitForBoard();
        WinLevel();
    }
    WaitForScene("LevelsMenu");
    EXPECT_EQ(LookOf("Tile1"), "Tiles/beaten");
    EXPECT_EQ(LookOf("Tile2"), "Tiles/open-0");
    EXPECT_EQ(ReadSave()["_LevelHistory"].size(), 5u);

    TapWhenReady("BackToMenu");
    WaitForScene("Menu");
}

TEST_F(MapJourney, WinningTheLastLevelLeadsToAFinishedMapAndToRandomLevels) {
    std::vector<int> wins(199);
    std::iota(wins.begin(), wins.end(), 1);
    StoreProfile(wins, R"({"Settings": {"NoAdsConfig": false}})");
    Tune("LEVEL_PARAMETERS", R"({"LEVEL_PARAMETERS": "1:2"})");
    Start();
    OpenMap();
    EXPECT_EQ(LookOf("Tile40"), "Tiles/open-4");

    PlayTile("Tile40");
    EXPECT_EQ(Playing().Parameters.ID, 200);
    WinLevel();
    Arrive("LevelsMenu");
    EXPECT_EQ(LookOf("Tile40"), "Tiles/beaten");
    EXPECT_EQ(HistoryIds().size(), 200u);

    Back();
    OpenMap();
    PlayTile("Tile40");
    EXPECT_EQ(Playing().Parameters.ID, 0) << "from now on levels are drawn at random";
    WinLevel();
    Step(3);
    EXPECT_EQ(HistoryIds().size(), 201u);
    EXPECT_TRUE(ServiceCalls("crash", "RecordException").empty());
}

}  // namespace
}  // namespace zorvan
