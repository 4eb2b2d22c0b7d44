/*
 * Checks the rules by which the memory game picks its board size, mode, category, layout and
 * pictures. A test edits the remote settings, restarts the component where the setting is read at
 * start, and compares the answers. Random choices are drawn many times and judged by the set of
 * results, so a test can demand both variety and the absence of a forbidden value. The shipped
 * layouts and pictures are checked as data too, so a bad asset fails here.
 */
#include <set>

#include "Engine/Assets/Assets.h"
#include "Support/TracedTest.h"
#include "ZorvanPlugins/BasicTools/Extensions.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/MemoryGame/CardData.h"
#include "ZorvanPlugins/MemoryGame/Memory.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfig_Profile.h"

namespace zorvan {
namespace {

using namespace testing;
using enum Categories;

class MemoryTest : public TracedTest {
protected:
    MemoryTest() { Restart(); }

    // Needed after a change to LEVEL_PARAMETERS or SPECIAL_LEVELS, which take effect only when the
    // component is initialized again.
    void Restart() { memory.Initialize(Assets::Load<MemorySettings>("MemorySettings")); }
    /// Everything that `draw` gives in many tries.
    static auto Outcomes(auto draw) {
        // With 18 equally likely results, the chance that 500 draws miss one is far below one in a
        // billion, so exact set sizes can be expected.
        std::set<decltype(draw())> seen;
        for (int tries = 0; tries < 500; ++tries) seen.insert(draw());
        return seen;
    }

    // A new profile for each test, so no setting leaks into the next. The static pointer owns it,
    // and this reference is good only until that pointer is replaced.
    RemoteConfig_Profile& remote =
        *(RemoteConfigManager::Profile_RCSettings = std::make_shared<RemoteConfig_Profile>());
    Memory& memory = SceneObject::Create("Loader").Add<Memory>();
};

TEST_F(MemoryTest, PairsComeFromTheLastEntryThatALevelHasReached) {
    // Entries read "level:pairs", and text order decides: at level 12, "10:6" and "5:4" are both
    // reached and the later one gives 4. Results stop at 24, and 2 stands in when no entry is
    // usable or reached. In the last case malformed and overflowing entries are skipped and the
    // repeated level 1 keeps its first value, 5.
    const struct {
        const char* text;
        int level, pairs;
    } cases[] = {{"1:3;10:6;20:8", 9, 3},
                 {"1:3;10:6;20:8", 10, 6},
                 {"1:3;10:6;5:4", 12, 4},
                 {"5:30", 5, 24},
                 {"1:3", 0, 2},
                 {"1:-4", 1, 2},
                 {"", 1, 2},
                 {"1:1", 1, 1},
                 {";x:9;2;1:5;1:7;3:99999999999;4:4:4", 9, 5}};
    for (const auto& [text, level, pairs] : cases) {
        remote.RC_LevelSettings.LEVEL_PARAMETERS = text;
        Restart();
        EXPECT_EQ(memory.GetLevelSize(level), pairs) << text << " at " << level;
    }
}

TEST_F(MemoryTest, MultiplesOfThePeriodAreSpecial) {
    GameFlow::i()->GameMode = GameMode::NORMAL_EASY;
    EXPECT_EQ(memory.GetGameMode(10), GameMode::NORMAL_EASY);
    remote.RC_GamePlaySettings.SPECIAL_LEVELS = 5;
    Restart();
    EXPECT_EQ(memory.GetGameMode(7), GameMode::NORMAL_EASY);
    // Level 10 is a multiple of 5, so one of the two special modes is drawn; level 7 keeps the
    // player's own mode.
    EXPECT_THAT(Outcomes([this] { return memory.GetGameMode(10); }),
                ElementsAre(GameMode::SPECIAL_EVENT_TIME, GameMode::SPECIAL_EVENT_MOVES));
}

TEST_F(MemoryTest, ARandomCategoryIsNeverTheCurrentOne) {
    // The two sources hold different categories, so reading the wrong one shows: arcade must avoid
    // the session's JAPAN, other play the MOVIES of the latest history entry. That leaves 18 of
    // 19.
    GameFlow::i()->Profile->LevelHistory.back().Parameters.Category = MOVIES;
    GameFlow::i()->CurrentSession = std::make_shared<LevelSession>();
    GameFlow::i()->CurrentSession->Parameters.Category = JAPAN;
    for (const bool arcade : {false, true}) {
        EXPECT_THAT(Outcomes([&] { return memory.GetRandomCategory(arcade); }),
                    AllOf(SizeIs(18), Not(Contains(arcade ? JAPAN : MOVIES))));
    }
}

TEST_F(MemoryTest, EasyLevelsGoThroughTheirThemes) {
    remote.RC_LevelSettings.EASY_CATEGORIES = {FARM, Categories{77}, JAPAN};
    // Until a theme period is set, the list is ignored and the category is random.
    EXPECT_THAT(Outcomes([this] { return memory.GetEasyModeCategory(1); }), SizeIs(18));
    remote.RC_GamePlaySettings.EASY_MODE_CHANGE_THEME_LEVELS = 3;
    std::vector<Categories> themes;
    for (int level = 2; level <= 6; ++level) themes.push_back(memory.GetEasyModeCategory(level));
    // The unknown category 77 is dropped, leaving two themes. The theme is number level / 3,
    // modulo 2: level 2 gives 0, levels 3 to 5 give 1, and level 6 wraps round to 0.
    EXPECT_THAT(themes, ElementsAre(FARM, JAPAN, JAPAN, JAPAN, FARM));
}

TEST_F(MemoryTest, EveryShippedLayoutIsSymmetricCentredAndFitsTheScreen) {
    // A column count outside this table makes at() throw, so a layout may only be 2, 4 or 6
    // columns wide.
    const std::map<int, int> mostRowsByColumns{{2, 4}, {4, 5}, {6, 8}};
    for (const LevelDesign& layout : memory.settings->LevelsEditor) {
        SCOPED_TRACE(layout.size);
        EXPECT_EQ(Extensions::CalculateSize(layout.grid), 2 * layout.size);
        EXPECT_LE(layout.GetRowsDiff(), mostRowsByColumns.at(layout.GetColumnsDiff()));
        // Columns run from 0 to 5, so column 1 must match column 4.
        for (const auto& [cell, used] : layout.grid) EXPECT_EQ(used, layout.grid.Item({cell.X, 5 - cell.Y}));
        const int topRow = std::ranges::find(layout.grid, true, &std::pair<IntVector, bool>::second)->first.X;
        // Integer division puts the spare row of an odd height below: 5 rows out of 8 start at row
        // 1, with two empty rows under them.
        EXPECT_EQ(topRow, (8 - layout.GetRowsDiff()) / 2);
    }
    for (int size = 1; size <= MemorySettings::MaxPairs; ++size) EXPECT_TRUE(memory.GetLevelDesignEasy(size)) << size;
    for (const int size : {2, 3, 4, 6, 8, 10, 12, 15, 18, 21}) {
        EXPECT_THAT(Outcomes([&] { return memory.GetLevelDesign(size); }), SizeIs(Ge(3))) << size;
    }
    EXPECT_FALSE(memory.GetLevelDesign(25));
}

TEST_F(MemoryTest, EveryCategoryHasItsOwnLookAndPicturesForAFullBoard) {
    std::set<std::string> colors, names;
    for (const Categories category : EnumValues<Categories>()) {
        const CategorySettings* look = memory.GetCategorySettings(category);
        ASSERT_TRUE(look && look->icon) << EnumName(category);
        // Both colours go into one set, so no colour may serve twice, not even as background here
        // and card there.
        colors.insert({look->backgroundColor.ToText(), look->cardColor.ToText()});
        for (const Sprite& picture : memory.GetSpriteList(category, 24)) names.insert(picture.Name());
    }
    EXPECT_THAT(colors, SizeIs(19 * 2));
    EXPECT_THAT(names, SizeIs(19 * 24));
    EXPECT_NE(memory.GetSpriteList(FARM, 24), memory.GetSpriteList(FARM, 24));
}

TEST_F(MemoryTest, AMissingCategoryShowsAnimalsAndTooFewPicturesRepeat) {
    memory.settings->categoriesSprites = {{.category = ANIMALS, .spriteList = {"ANIMALS/fox"}}};
    // The one fox fills both places: the list has the length asked for even if pictures must
    // repeat.
    EXPECT_THAT(memory.GetSpriteList(FARM, 2), ElementsAre(Sprite("ANIMALS/fox"), Sprite("ANIMALS/fox")));
    EXPECT_THAT(Errors(), ElementsAre("La categoria FARM no existe en la lista de imagenes por categoria"));
}

TEST_F(MemoryTest, ASavedCardGetsItsPictureBack) {
    CardData card{.ID = 3, .sprite = "FARM/farmer", .category = FARM};
    EXPECT_EQ(ToJson(card), R"({"ID":3,"sprite":{"instanceID":2},"category":5})");
    EXPECT_EQ(FromJson<CardData>(ToJson(card))->sprite, card.sprite);
    // Numbers out of range must still load as a playable card, with some picture and the ANIMALS
    // category.
    const auto wild = FromJson<CardData>(R"({"ID":99,"sprite":{"instanceID":-7},"category":40})");
    EXPECT_TRUE(wild->sprite);
    EXPECT_EQ(wild->category, Categories::ANIMALS);
}

}  // namespace
}  // namespace zorvan
