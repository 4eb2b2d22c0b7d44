#include <numeric>

#include <nlohmann/json.hpp>

#include "Support/PlayerTest.h"

namespace zorvan {
namespace {

/// From the menu through the map, with no value tuned.
class MapJourney : public PlayerTest {
public:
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

    void PassModeTutorial() {
        EXPECT_THAT(Scene(), testing::AnyOf("MovesGame", "TimeGame"));
        TapWhenReady("acceptBtn");
    }

    std::string LookOf(const std::string& tile) { return ItemsIn(tile + "/TileImage").at(0).sprite.value(); }
};

TEST_F(MapJourney, ANewPlayerWinsTheFirstTileAndFindsTheSecondOpen) {
    StartProcess();
    OpenMap();
    EXPECT_EQ(LookOf("Tile1"), "Tiles/open-0");
    EXPECT_EQ(LookOf("Tile2"), "Tiles/locked");

    PlayTile("Tile1");
    for (int level = 1; level <= 4; ++level) {
        EXPECT_EQ(Scene(), "Game");
        if (Sees("HintTutorial")) {
            TapWhenReady("hintBtn");
            Step(3);
        }
        WinLevel();
        WaitForBoard();
    }
    PassModeTutorial();
    WinLevel();

    WaitForScene("LevelsMenu");
    EXPECT_EQ(LookOf("Tile1"), "Tiles/beaten");
    EXPECT_EQ(LookOf("Tile2"), "Tiles/open-0");
    EXPECT_EQ(ReadSave()["_LevelHistory"].size(), 5u);
    TapWhenReady("BackToMenu");
    OpenMap();
    PlayTile("Tile2");
    EXPECT_EQ(ReadSave("SessionFile.dat")["_Parameters"]["ID"], 6);
}

TEST_F(MapJourney, InAForcedOrderThePanelPlaysTheNextLevelAsTheLastOfItsTile) {
    SetRules(R"({"UnlockLevelMode": "NextLevelForced"})");
    StoreProfile({1, 2, 3, 4});
    Start();
    OpenMap();
    TapWhenReady("Tile1");
    ASSERT_TRUE(StepUntil([&] { return Sees("LevelsParent/Level"); }));
    Step(0.6);
    Tap(ItemsIn("LevelsParent/Level").front());
    TapWhenReady("LevelPanel/Play");
    WaitForBoard();
    EXPECT_EQ(Playing().Parameters.ID, 5);
    EXPECT_EQ(Playing().Tile(), 1);
    EXPECT_EQ(Playing().Level(), 5);
    EXPECT_TRUE(Playing().LastLevelOnTile);
}

TEST_F(MapJourney, TheLastLevelFitsItsBudgetAndLeadsToAFinishedMapAndRandomLevels) {
    std::vector<int> wins(199);
    std::iota(wins.begin(), wins.end(), 1);
    StoreProfile(wins, R"({"Settings": {"NoAdsConfig": false}})");
    Start();
    OpenMap();
    EXPECT_EQ(LookOf("Tile40"), "Tiles/open-4");

    PlayTile("Tile40");
    EXPECT_EQ(Playing().Parameters.ID, 200);
    EXPECT_EQ(Cards().size(), 48u);
    EXPECT_EQ(TextOf("Budget/Value"), Scene() == "MovesGame" ? "72" : "03:12");
    PassModeTutorial();
    WinLevel();
    Arrive("LevelsMenu");
    EXPECT_EQ(LookOf("Tile40"), "Tiles/beaten");
    EXPECT_TRUE(Player().GameBeated());

    Back();
    OpenMap();
    PlayTile("Tile40");
    EXPECT_EQ(Playing().Parameters.ID, 0) << "from now on levels are drawn at random";
    if (Sees("acceptBtn")) PassModeTutorial();
    WinLevel();
    Step(3);
    EXPECT_EQ(HistoryIds().size(), 201u);
    EXPECT_THAT(ServiceCalls("crash", "RecordException"), testing::IsEmpty());
}

}  // namespace
}  // namespace zorvan
