/*
 * Plays wins into a player's history, builds the levels map from it and compares the states of its
 * tiles and levels with short strings. The map is built anew at each reading, so settings, history
 * and quest have to be in place before it. Other cases put a quest behind a tile and check the
 * lock it causes and the nodes that describe it.
 */
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Map/MapTest.h"
#include "Game/Map/MenuLevelQuestSlate.h"
#include "ZorvanPlugins/Quests/QuestCondition.h"

namespace zorvan {
namespace {

class UnlockRules : public MapTest {
public:
    /// The first three tiles and their levels: L is locked, U unlocked and B beaten.
    static std::string States() {
        // The states are read right after Add, so they show the rules and the history of this
        // moment; a later change needs another call.
        auto& map = Scenes::ActiveRoot().AddChild("Map").Add<LevelsMenuManager>();
        std::string text;
        for (int number = 1; number <= 3; ++number) {
            const TileState& tile = map.TileState_Dictionary.at(number);
            // The letter is picked by the enum's number, so Locked, Unlocked and Beaten have to
            // stay 0, 1 and 2.
            text += std::string(number > 1 ? " " : "") + "LUB"[static_cast<int>(tile.State)] + ":";
            for (const auto& [id, level] : tile.LevelsState_Dictionary) text += "LUB"[static_cast<int>(level.State)];
        }
        return text;
    }

    /// A map quest that asks for ten wins.
    static Quest& PlaceQuestAfter(int tile) {
        const auto quest = std::make_shared<Quest>(1, "LEVELS_MENU", tile, "", "", 0, 0);
        quest->UniqueID = "gate";
        const auto wins = QuestProfile::AddCondition("LEVELS");
        wins->SET_QuestCondition(1, quest->UniqueID, "LEVELS", quest.get(), "", "", 10, 0);
        quest->_DefineQuestConditions({wins});
        // The local shared pointer ends with this method, so the returned reference is good only
        // while the player's record keeps the quest.
        Player().Quests.SetCurrentLevelsQuest(quest);
        return *quest;
    }

    /// Nodes after the tiles 1 to 3.
    std::vector<MenuLevelQuestSlate*> OpenWithNodes() {
        std::vector<MenuLevelQuestSlate*> nodes;
        Open([&nodes](SceneObject& scene) {
            for (int tile = 1; tile <= 3; ++tile) {
                auto& node = scene.AddChild("Node").Add<MenuLevelQuestSlate>();
                node.TileNumber = tile;
                node.LevelText = node.Object().AddChild("Text").Add<Text>();
                node.TileImage = node.Object().Add<Image>();
                node.TileCompletedImg = "Kit/check";
                node.TileUncompletedImg = "Kit/star";
                nodes.push_back(&node);
            }
        });
        return nodes;
    }
};

TEST_F(UnlockRules, FollowTheHistoryAndTheSettings) {
    using enum UnlockLevelModeEnum;
    // Five levels make a tile. In the second row levels 2 and 4 open behind the wins at 1 and 3,
    // but level 6 stays L despite its win because tile 1 is not beaten. With two stars asked, the
    // wins at 2 and 5 open tile 2, whose single win leaves tile 3 shut.
    const struct {
        std::vector<int> wins;
        GameBehaviour rules;
        const char* states;
    } cases[] = {
        {{}, {}, "U:ULLLL L:LLLLL L:LLLLL"},
        {{1, 3, 6}, {}, "U:BUBUL L:LLLLL L:LLLLL"},
        {{1, 2, 3, 4, 5, 6}, {}, "B:BBBBB U:BULLL L:LLLLL"},
        {{}, {.UnlockLevelMode = AllLevels}, "U:UUUUU L:LLLLL L:LLLLL"},
        {{2}, {.UnlockLevelMode = AfterFirst}, "U:UBLLL L:LLLLL L:LLLLL"},
        {{1}, {.UnlockLevelMode = AfterFirst}, "U:BUUUU L:LLLLL L:LLLLL"},
        {{2, 5, 6}, {.UnlockTileMode = UnlockTileModeEnum::XStars, .xStars = 2}, "U:UBULB U:BULLL L:LLLLL"},
        {{1, 2, 3, 4, 5}, {.UseMenuLevels_Debug = true}, "U:UUUUU U:UUUUU U:UUUUU"},
    };
    for (const auto& [wins, rules, states] : cases) {
        Rules() = rules;
        Player().LevelHistory.clear();
        for (const int level : wins) Win(level, level);
        EXPECT_EQ(States(), states);
    }
}

TEST_F(UnlockRules, CountTheBestResultThatWasNotAborted) {
    Rules().LevelWonThreshold = 0.8f;
    Open();
    for (const float result : {0.2f, 0.6f, 0.4f, 1.0f}) {
        Player().LevelHistory.emplace_back(result, LevelParameters::OfLevel(1), 1, 1);
    }
    // Of the four results just this 1.0 would pass the 0.8 threshold. Without it the best is 0.6,
    // and the level is not beaten.
    Player().LevelHistory.back().LevelAborted = true;

    float best = -1;
    EXPECT_EQ(Map().GetSingleLevelState(1, best), LevelStateEnum::Locked);
    EXPECT_FLOAT_EQ(best, 0.6f);
}

TEST_F(UnlockRules, OnlyAnOpenMapQuestBarsTheWay) {
    Rules().UseMapQuests = true;
    Win(1, 10);
    EXPECT_EQ(States(), "B:BBBBB B:BBBBB U:ULLLL") << "with no quest";

    Quest& quest = PlaceQuestAfter(2);
    EXPECT_EQ(States(), "B:BBBBB B:BBBBB L:LLLLL");

    // With no conditions left to meet, validating completes the quest.
    quest._DefineQuestConditions({});
    quest.ValidateQuest();
    ASSERT_TRUE(quest.isCompleted());
    EXPECT_EQ(States(), "B:BBBBB B:BBBBB U:ULLLL");
}

TEST_F(UnlockRules, QuestNodesTellWhatIsDoneAndWhatIsAsked) {
    Rules().UseMapQuests = true;
    // Seven wins beat tile 1 and two levels of tile 2. They precede the quest and still count as 7
    // of its 10.
    Win(1, 7);
    PlaceQuestAfter(2);
    std::string shown;
    for (const auto* node : OpenWithNodes()) {
        shown += node->TileImage->GetSprite().Name() + "(" + node->LevelText->GetText() + ")";
    }
    EXPECT_EQ(shown, "Kit/check()Kit/star(Stars: \n7/10)Kit/star(Locked)");
}

TEST_F(UnlockRules, QuestNodesHideWithoutAQuest) {
    for (const auto* node : OpenWithNodes()) EXPECT_FALSE(node->Object().IsActive());
}

}  // namespace
}  // namespace zorvan
