/*
 * Plays levels as they ship, from the map: the first tile to its special fifth level, then the
 * last level of all. PlayFromMap needs the map, or the way to it, on screen and returns once the
 * board is there.
 */
#include <numeric>

#include <nlohmann/json.hpp>

#include "Support/PlayerTest.h"

namespace zorvan {
namespace {

/// From the menu through the map, with no value tuned.
class ShippedLevels : public PlayerTest {
public:
    void PlayFromMap(const std::string& tile) {
        TapWhenReady(tile);
        TapWhenReady("LevelPanel/Play");
        WaitForBoard();
    }
    void PassModeTutorial() {
        EXPECT_THAT(Scene(), testing::AnyOf("MovesGame", "TimeGame"));
        TapWhenReady("acceptBtn");
    }
};

TEST_F(ShippedLevels, TheFirstTileEndsInASpecialLevel) {
    StartProcess();
    TapWhenReady("playButton");
    PlayFromMap("Tile1");
    for (int level = 1; level <= 4; ++level) {
        EXPECT_EQ(Scene(), "Game");
        // This level's win comes only after its hint has been used.
        if (level == 3) {
            Step(1);
            Tap("hintBtn");
            Step(3);
        }
        WinLevel();
        WaitForBoard();
    }
    PassModeTutorial();
    WinLevel();

    // Winning the tile's last level leads back to the map, where the next tile must be open.
    PlayFromMap("Tile2");
    EXPECT_EQ(ReadSave()["_LevelHistory"].size(), 5u);
    EXPECT_EQ(ReadSave("SessionFile.dat")["_Parameters"]["ID"], 6);
}

TEST_F(ShippedLevels, TheLastLevelFitsItsBudgetAndEndsTheMap) {
    std::vector<int> wins(199);
    std::iota(wins.begin(), wins.end(), 1);
    StoreProfile(wins, R"({"Settings": {"NoAdsConfig": false}})");
    Start();
    TapWhenReady("playButton");
    PlayFromMap("Tile40");
    EXPECT_EQ(Cards().size(), 48u);
    // For 24 pairs, three moves or eight seconds each: 72 moves or 192 seconds.
    EXPECT_EQ(TextOf("Budget/Value"), Scene() == "MovesGame" ? "72" : "03:12");
    PassModeTutorial();
    WinLevel();
    Arrive("LevelsMenu");
    EXPECT_TRUE(Player().GameBeated());
    EXPECT_THAT(ServiceCalls("crash", "RecordException"), testing::IsEmpty());
}

}  // namespace
}  // namespace zorvan
