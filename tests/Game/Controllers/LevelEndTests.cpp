/*
 * Checks what happens when a level ends: what goes into the history, which scene follows and which
 * session it holds. A test sets the rules, starts a level, ends it through the base
 * LevelController and then waits for the expected scene. The rules have to be in place before the
 * level starts in the tests that use SetRules, while the last test edits the live rules object
 * between departures. The outcome is read from the player's profile, the session and the history.
 */
#include "Game/Controllers/GameController.h"
#include "Support/Diary.h"
#include "Support/PlayerTest.h"

namespace zorvan {
namespace {

struct LevelRoute {
    const char *name, *rules;
    // The level that is played, and below whether it is won; a nextLevel of 0 means that no
    // session follows, and the test then stops at the scene.
    int level;
    bool won;
    const char* scene;
    /// Of the session that follows, if one does.
    int nextLevel = 0, tile = 0, position = 0;
    bool lastOnTile = false;
};

// GoogleTest prints a parameter through this overload, and PrintToStringParamName makes the test's
// name from it, so each name must be unique and a valid part of an identifier.
void PrintTo(const LevelRoute& route, std::ostream* out) {
    *out << route.name;
}

class LevelEnd : public PlayerTest {
protected:
    /// Ends the level without the pop-ups of the game's own controller.
    static void End(bool won) {
        // An empty CardsData makes the end count as a win. The qualified call below bypasses any
        // override in GameController.
        if (won) Playing().CardsData.clear();
        GameController::i()->LevelController::LevelFinished();
    }
};

class LevelRoutes : public LevelEnd, public testing::WithParamInterface<LevelRoute> {};

TEST_P(LevelRoutes, LeadWhereTheRulesSay) {
    const LevelRoute& route = GetParam();
    SetRules(route.rules);
    StartLevel(route.level, R"({"Settings": {"NoAdsConfig": false}})");
    End(route.won);
    Step(1);
    EXPECT_FALSE(Sees("LoadingScreen"));
    EXPECT_EQ(HistoryIds().back(), route.level);
    // The expected value depends on the level alone: level 5 closes tile 1, and the lost rows at
    // level 5 expect tile 2 just as the won ones do.
    EXPECT_EQ(Player().UnlockTileAnimation, route.level == 5 ? 2 : -1);

    // Giving a level up counts it as beaten.
    if (route.nextLevel > route.level) Flow().GetLastLevelHistory()->Beated = 1;
    // Leaving is a separate step, so the history and the profile are checked above while the
    // level's scene is still there.
    GameController::i()->Post_LevelFinished();
    Arrive(route.scene);
    if (route.nextLevel == 0) return;
    EXPECT_EQ(Playing().Parameters.ID, route.nextLevel);
    EXPECT_EQ(Playing().Tile(), route.tile);
    EXPECT_EQ(Playing().Level(), route.position);
    EXPECT_EQ(Playing().LastLevelOnTile, route.lastOnTile);
}

constexpr auto OnwardRules = R"({"WinGameBehaviourMenuLevels": "ContinueToNextLevel"})";
// A tile holds five levels, so level 7 is on tile (7 - 1) / 5 + 1 = 2 at position (7 - 1) % 5 + 1
// = 2.
const LevelRoute AllLevelRoutes[] = {
    {"WinWithinATile", "{}", 4, true, "Game", 5, 1, 5, true},
    {"WinAtTheEndOfATile", "{}", 5, true, "LevelsMenu"},
    {"WinOnToTheNextTile", OnwardRules, 5, true, "Game", 6, 2, 1},
    {"WinOfTheLastLevel", OnwardRules, 200, true, "LevelsMenu"},
    {"WinWithoutAMap", R"({"UseMenuLevels": false, "WinGameBehaviour": "BackToMenuAfterLevel"})", 2, true, "Menu"},
    {"Loss", "{}", 5, false, "LevelsMenu"},
    {"LossAndRestart", R"({"LoseGameBehaviour": "RestartLevel"})", 7, false, "Game", 7, 2, 2},
    {"LossOnToTheNextTile", R"({"LoseGameBehaviour": "GoToNextLevel"})", 5, false, "Game", 6, 2, 1},
};
INSTANTIATE_TEST_SUITE_P(, LevelRoutes, testing::ValuesIn(AllLevelRoutes), testing::PrintToStringParamName());

TEST_F(LevelEnd, WithoutWaitingForAPopUpItLeadsOnOnce) {
    SetRules(R"({"AutoLevelFinished": true})");
    StartLevel(1);
    End(true);
    // The second end has to be ignored: the history keeps its single entry and the next level is
    // 2.
    End(false);
    Arrive("Game");
    EXPECT_EQ(Playing().Parameters.ID, 2);
    EXPECT_THAT(HistoryIds(), testing::ElementsAre(1));
}

TEST_F(LevelEnd, ALossThatIsDiscardedIsStoredWithoutItsScore) {
    SetRules(R"({"MergeWhenLoseBehaviour": "DiscardSessionBenefits"})");
    StartLevel(2);
    // Earns something first, so that the zero at the end shows a discard.
    MatchPair();
    End(false);
    EXPECT_THAT(HistoryIds(), testing::ElementsAre(1, 2));
    EXPECT_EQ(Player().CurrentExp(), 0);
}

TEST_F(LevelEnd, TheCheckListPassesOverWhatAnEarlierItemRulesOut) {
    StartLevel(1);
    Diary diary;
    const auto checker = [&diary](std::string name) -> LevelController::GCCheckListDelegate {
        // The name is captured by value because the parameter is gone once checker returns; the
        // diary outlives the calls made in this test.
        return {&diary, [&diary, name](const LevelController::GCCheckParameters& check) {
                    diary.Write(name);
                    check.Callback(true, check.ID);
                }};
    };
    GameController& controller = *GameController::i();
    // Since "ad" has run, "rate" is passed over. It therefore does not rule out "gift", which
    // follows after its delay of 1.
    controller.InitializeCheckList = {
        {"ad", checker("ad")}, {"rate", checker("rate"), 0, {"ad"}}, {"gift", checker("gift"), 1, {"rate"}}};
    controller.LaunchCheckList(false, -1);
    EXPECT_EQ(diary.Take(), "ad");
    Step(1.1);
    EXPECT_EQ(diary.Take(), "gift");
}

TEST_F(LevelEnd, TheBaseLeavesForTheMapOrTheMenuAndMayDiscardTheScore) {
    StartLevel(2, R"({"Settings": {"NoAdsConfig": false}})");
    GameBehaviour& rules = *Flow().gameBehaviour;
    // One round: match a pair, leave through the base class, then come back to the same level's
    // board.
    const auto leaveAfterAPair = [this](const char* scene) {
        MatchPair();
        GameController::i()->LevelController::PlayerBackToMenu();
        Arrive(scene);
        Flow().GoToGame(GameFlow::NextLevel);
        WaitForBoard();
    };

    rules.BackFromGameDiscardsSession = false;
    rules.MergeWhenLoseBehaviour = MergeWhenLoseGameBehaviourEnum::DiscardSessionBenefits;
    leaveAfterAPair("LevelsMenu");
    // Level 2 has six cards, and one matched pair leaves four. The lose rule set above has no
    // effect here, because leaving does not discard the session.
    EXPECT_EQ(Cards().size(), 4u) << "the level goes on";

    rules.BackFromGameDiscardsSession = rules.BackButtonTakesToMenu = true;
    leaveAfterAPair("Menu");
    EXPECT_EQ(Cards().size(), 6u) << "the level begins again";
    EXPECT_EQ(Player().CurrentExp(), 0);

    // With the button rule off again, it is the lack of a map that leads to the menu.
    rules.BackButtonTakesToMenu = rules.UseMenuLevels = false;
    leaveAfterAPair("Menu");
}

}  // namespace
}  // namespace zorvan
