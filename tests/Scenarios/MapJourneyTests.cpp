/*
 * Plays from the menu through the level map and checks what the tiles show, which level a tile
 * starts and what is kept afterwards. OpenMap has to come before PlayTile and LookOf, which work
 * on the map's tiles, and PlayTile ends at a board that WinLevel can clear. The tests that begin
 * with StartProcess judge by the screen and the save files, while those that store a profile and
 * call Start also ask Player and Playing directly.
 */
#include <numeric>
#include <regex>

#include <nlohmann/json.hpp>

#include "Engine/Core/Strings.h"
#include "Support/PlayerTest.h"

namespace zorvan {
namespace {

/// From the menu through the map, with no value tuned.
class MapJourney : public PlayerTest {
public:
    // Waits for the menu itself, so it can follow a start as well as a return from the map.
    void OpenMap() {
        WaitForScene("Menu");
        TapWhenReady("playButton");
        WaitForScene("LevelsMenu");
    }

    // The first tap opens the tile's panel, and only the panel's own button starts a level.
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
        // The hint tutorial is answered by using the hint, with three seconds to play out before
        // the board is cleared.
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
    // The first tile holds five levels, so five wins are saved and the second tile begins with
    // level 6.
    EXPECT_EQ(ReadSave()["_LevelHistory"].size(), 5u);
    TapWhenReady("BackToMenu");
    OpenMap();
    PlayTile("Tile2");
    EXPECT_EQ(ReadSave("SessionFile.dat")["_Parameters"]["ID"], 6);
}

/// The numbers in a text, such as 16 and 20 in "Levels 16–20".
std::vector<int> NumbersIn(const std::string& text) {
    // Only digits match, so a dash between two numbers is never read as a minus. A text without
    // digits gives an empty list.
    std::vector<int> numbers;
    const std::regex number("[0-9]+");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), number); match != std::sregex_iterator();
         ++match) {
        numbers.push_back(std::stoi(match->str()));
    }
    return numbers;
}

TEST_F(MapJourney, EveryTileNamesTheLevelsItOpensAndThePagesHeadingCountsTheSame) {
    StartProcess();
    OpenMap();
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page);
        const std::vector<int> heading = NumbersIn(TextOf("Range/Levels"));
        ASSERT_EQ(heading.size(), 2u);
        // The tiles' ranges, in the order of the tiles, follow on from each other and fill the heading's.
        int next = heading[0];
        // Each page holds eight tiles: page 2 has tiles 9 to 16.
        for (int tile = (page - 1) * 8 + 1; tile <= page * 8; ++tile) {
            const std::vector<int> levels = NumbersIn(TextOf(Format("Tile{0}/LevelText", tile)));
            // A tile must name exactly two numbers, the first being the one after the previous
            // tile's last. After a tile that ends at 20, the next has to start at 21.
            EXPECT_THAT(levels, testing::ElementsAre(next, testing::Ge(next))) << tile;
            next = levels.back() + 1;
        }
        EXPECT_EQ(next, heading[1] + 1);
        if (page < 5) TapWhenReady("GoToNextPage");
        Step(1.2);
    }

    // The panel lists what the tile said.
    for (int page = 5; page > 1; --page) {
        TapWhenReady("GoToPreviousPage");
        Step(1.2);
    }
    const std::vector<int> named = NumbersIn(TextOf("Tile1/LevelText"));
    TapWhenReady("Tile1");
    Step(1);
    std::vector<int> listed;
    for (const auto& item : ItemsIn("LevelPanel")) {
        if (item.path.ends_with("/LevelText")) listed.push_back(std::stoi(item.text.value()));
    }
    EXPECT_EQ(listed.front(), named.front());
    EXPECT_EQ(listed.back(), named.back());
}

TEST_F(MapJourney, InAForcedOrderThePanelPlaysTheNextLevelAsTheLastOfItsTile) {
    SetRules(R"({"UnlockLevelMode": "NextLevelForced"})");
    StoreProfile({1, 2, 3, 4});
    Start();
    OpenMap();
    TapWhenReady("Tile1");
    ASSERT_TRUE(StepUntil([&] { return Sees("LevelsParent/Level"); }));
    Step(0.6);
    // The first level listed is tapped, yet Play has to start level 5, the one after the four
    // stored wins.
    Tap(ItemsIn("LevelsParent/Level").front());
    TapWhenReady("LevelPanel/Play");
    WaitForBoard();
    EXPECT_EQ(Playing().Parameters.ID, 5);
    EXPECT_EQ(Playing().Tile(), 1);
    EXPECT_EQ(Playing().Level(), 5);
    EXPECT_TRUE(Playing().LastLevelOnTile);
}

TEST_F(MapJourney, TheLastLevelFitsItsBudgetAndLeadsToAFinishedMapAndRandomLevels) {
    // Wins 1 to 199 leave only level 200 to play.
    std::vector<int> wins(199);
    std::iota(wins.begin(), wins.end(), 1);
    StoreProfile(wins, R"({"Settings": {"NoAdsConfig": false}})");
    Start();
    OpenMap();
    EXPECT_EQ(LookOf("Tile40"), "Tiles/open-4");

    PlayTile("Tile40");
    EXPECT_EQ(Playing().Parameters.ID, 200);
    EXPECT_EQ(Cards().size(), 48u);
    // The 48 cards are 24 pairs. At three moves or eight seconds a pair that makes 72 moves, or
    // 192 seconds, shown as 03:12.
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
    // A level drawn at random may be of any kind, so its tutorial is passed only when it shows.
    if (Sees("acceptBtn")) PassModeTutorial();
    WinLevel();
    Step(3);
    EXPECT_EQ(HistoryIds().size(), 201u);
    EXPECT_THAT(ServiceCalls("crash", "RecordException"), testing::IsEmpty());
}

}  // namespace
}  // namespace zorvan
