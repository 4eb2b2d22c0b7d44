/*
 * Drives the game's flow as a player would and checks what becomes of a level's session: in
 * memory, in SessionFile.dat and its temp_ twin, and in the profile's level history. Rules and
 * saves are mostly written before the game starts, because start-up reads them; the flow then
 * moves from scene to scene, with Arrive waiting for the one asked for. The closing suite runs one
 * body over a table of stored sessions set beside profiles.
 */
#include <numeric>

#include <nlohmann/json.hpp>

#include "Support/FlowTest.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/Events/FlowEvents.h"

namespace zorvan {
namespace {

using LevelSessions = FlowTest;
using testing::ElementsAre;
using testing::IsEmpty;

// Gives 1 to `last`, so 3 makes {1, 2, 3} and 0 an empty list. A negative number must not be
// passed, as it would become a huge size.
std::vector<int> LevelsUpTo(int last) {
    std::vector<int> levels(last);
    std::iota(levels.begin(), levels.end(), 1);
    return levels;
}

TEST_F(LevelSessions, ALevelIsStartedWonAndStored) {
    StoreProfile(LevelsUpTo(6));
    StartToMenu();
    Flow().GoToGame(GameFlow::NextLevel);
    Arrive("Game");
    const Json started = ReadSave("SessionFile.dat");
    EXPECT_EQ(started["_Parameters"]["ID"], 7);
    EXPECT_EQ(started["_level"], 2);
    EXPECT_EQ(started["_tile"], 2);
    EXPECT_EQ(started["CardsData"].size(), 6u);

    std::vector<std::string> steps;
    // Each closure keeps its own `step` but shares `steps` by reference, so the list must outlive
    // the session's end. The listeners are added after the level has started, so nothing from its
    // start is noted.
    const auto note = [&](const char* step) { return [&steps, step] { steps.push_back(step); }; };
    Flow().OnBeforeSessionFinish.Add(Nobody, note("before"));
    GEvent_GF_PlayerFinishSession::RegisterListener(Nobody, [&](auto& event) { steps.push_back(event.Description); });
    GEvent_MergeSessionResults::RegisterListener(Nobody, note("merge"));
    Flow().OnProfileChanged.Add(Nobody, note("saved"));
    Flow().OnAfterSessionFinish.Add(Nobody, note("after"));
    Playing().Score = 130;
    Playing().SetCoinsGained(9);
    // The clock goes back an hour before the win, which would put the finish ahead of the start;
    // the entry is expected to hold the same time for both.
    JumpClock(-3600);
    WinSession();

    EXPECT_THAT(steps, ElementsAre("before", "GF: Player Finished Session, and won with level ID 7", "merge", "saved",
                                   "after"));
    EXPECT_FALSE(HasSave("SessionFile.dat") || HasSave("temp_SessionFile.dat"));
    EXPECT_TRUE(Playing().NewSession);
    EXPECT_EQ(CurrencyManager::Balance("Money"), 9);
    // Six wins were stored beforehand, so the new entry is the seventh, at index 6.
    const Json profile = ReadSave(), entry = profile["_LevelHistory"].at(6);
    EXPECT_EQ(profile["_currentLevel"], 2);
    EXPECT_EQ(profile["_currentExp"], 30);
    EXPECT_EQ(entry["Beated"], 1);
    EXPECT_EQ(entry["_sessionFinished_binary"], entry["_sessionStarted_binary"]) << "the clock was turned back";
}

TEST_F(LevelSessions, LeavingStoresTheLevelOnceAndNeverANewSession) {
    StartToMenu();
    Flow().GoToGame(1);
    Arrive("Game");
    Flow().BackToMenu(false);
    Arrive("Menu");
    Step(0.1);
    EXPECT_THAT(HistoryIds(), ElementsAre(1));
    EXPECT_EQ(Player().LevelHistory[0].Beated, 0);

    Flow().BackToLevelsMenu(false);
    Arrive("LevelsMenu");
    Flow().BackToMenu(true);
    Arrive("Menu");
    Flow().SessionDiscard(true);
    EXPECT_FALSE(Playing().FinishedSession);
    EXPECT_THAT(HistoryIds(), ElementsAre(1));

    Playing().FinishedSession = true;
    Flow().GoToGame(1);
    EXPECT_TRUE(Playing().IsInProgress());
}

TEST_F(LevelSessions, APersistingSessionResumesOnlyForItsLevelAndMode) {
    SetRules(R"({"BackFromGameDiscardsSession": false})");
    StartToMenu();
    int starts = 0;
    Flow().OnStartSession.Add(Nobody, [&] { ++starts; });
    // Gives the number of sessions started so far, not just by this visit, so a total that stays
    // the same means that the session was resumed.
    const auto visit = [&](int level, GameMode mode) {
        Flow().GameMode = mode;
        Flow().GoToGame(level);
        Arrive("Game");
        Flow().BackToMenu(false);
        Arrive("Menu");
        return starts;
    };
    EXPECT_EQ(visit(1, GameMode::NORMAL), 1);
    EXPECT_EQ(visit(1, GameMode::NORMAL), 1);
    // The totals go 1, 1, 2, 3: a change of mode alone starts a new session, and so does a change
    // of level alone. The sessions replaced on the way leave no history.
    EXPECT_EQ(visit(1, GameMode::NORMAL_EASY), 2);
    EXPECT_EQ(visit(2, GameMode::NORMAL_EASY), 3);
    EXPECT_THAT(HistoryIds(), IsEmpty());
}

TEST_F(LevelSessions, WithoutPersistenceLeavingDropsTheLevelAndAQuitStoresItAsAborted) {
    SetRules(R"({"SessionPersists": false})");
    StartToMenu();
    Flow().GoToGame(1);
    Arrive("Game");
    Flow().BackToMenu(true);
    Arrive("Menu");
    EXPECT_THAT(HistoryIds(), IsEmpty());

    Flow().GoToGame(2);
    EXPECT_FALSE(HasSave("SessionFile.dat"));
    Quit();
    EXPECT_EQ(ReadSave()["_LevelHistory"].size(), 1u);
    EXPECT_EQ(ReadSave()["_LevelHistory"].at(0)["LevelAborted"], true);
}

TEST_F(LevelSessions, ALoneTwinIsDeletedToo) {
    StartToMenu();
    std::filesystem::remove(DataFolder() / "SessionFile.dat");
    // Without this check the last expectation would also pass if there had never been a twin.
    ASSERT_TRUE(HasSave("temp_SessionFile.dat"));
    Flow().SessionDiscard(false);
    EXPECT_FALSE(HasSave("temp_SessionFile.dat"));
}

TEST_F(LevelSessions, TheLastLevelLeadsToTheMapAndThenToRandomLevels) {
    StoreProfile(LevelsUpTo(199), R"({"Settings": {"NoAdsConfig": false}})");
    StartToMenu();
    Flow().GoToGame(GameFlow::NextLevel);
    EXPECT_FALSE(Playing().LastLevelOnTile);
    Arrive(Playing().Parameters.SceneName);
    WinSession();
    Flow().GoToGame(GameFlow::NextLevel);
    Arrive("LevelsMenu");
    EXPECT_TRUE(Playing().NewSession);

    // Asked again once the map is shown, the flow gives a random level, which has ID 0 and cards
    // of its own.
    Flow().GoToGame(GameFlow::NextLevel);
    EXPECT_EQ(Playing().Parameters.ID, 0);
    EXPECT_THAT(Playing().CardsData, testing::Not(IsEmpty()));
}

TEST_F(LevelSessions, AnArcadeRunResumesWithAFullBoardAndLeavesNoHistory) {
    StoreProfile({1});
    // The stored run has 70 points and no cards, which would get a normal session refused. It is
    // expected to come back with six cards and its points as the ArcadeScore balance.
    StoreSession(300, R"({"score": 70, "CardsData": [], "_Parameters": {"SceneName": "ArcadeGame", "GameMode": 1}})");
    Start();
    Arrive("ArcadeGame");
    EXPECT_EQ(Flow().GameMode, GameMode::ARCADE);
    EXPECT_EQ(Playing().Parameters.ID, 300);
    EXPECT_EQ(Playing().CardsData.size(), 6u);
    EXPECT_EQ(CurrencyManager::Balance("ArcadeScore"), 70);

    Flow().BackToMenu(true);
    Arrive("Menu");
    EXPECT_FALSE(HasSave("SessionFile.dat"));
    Flow().GoToArcadeGame();
    Arrive("ArcadeGame");
    EXPECT_EQ(CurrencyManager::Balance("ArcadeScore"), 0);
    Playing().Score = 50;
    WinSession();
    Flow().BackToLevelsMenu(false);
    Arrive("LevelsMenu");

    EXPECT_EQ(Flow().GameMode, GameMode::NORMAL);
    EXPECT_THAT(HistoryIds(), ElementsAre(1));
    EXPECT_EQ(Player().CurrentExp(), 0);
}

TEST_F(LevelSessions, OnlyAPlayableStoredSessionIsKept) {
    StartToProfile();
    // The IDs all differ, so this board is refused for its number of cards and not for a
    // duplicate.
    Json tooMany = Json::array();
    for (int id = 0; id < 25; ++id) tooMany.push_back({{"ID", id}});
    const std::pair<std::string, bool> cases[] = {
        {R"({"_Parameters": {"ID": 0}})", true},
        {R"({"_Parameters": {"SceneName": "TimeGame", "Category": 99, "GameMode": -1, "NumPairs": -5}})", true},
        {R"({"_Parameters": {"SceneName": "Splash"}})", false},
        {R"({"_Parameters": {"SceneName": "../Game", "GameMode": 1}})", false},
        {R"({"_Parameters": {"ID": 201}})", false},
        {R"({"_Parameters": {"ID": -1}})", false},
        {R"({"CardsData": []})", false},
        {R"({"CardsData": [{"ID": 1}, {"ID": 1}]})", false},
        {Json{{"CardsData", tooMany}}.dump(), false},
    };
    // The cases share one game, so each load has to replace what the one before left. Values out
    // of range do not cause a refusal by themselves: category 99, mode -1 and -5 pairs are brought
    // back into range. The arcade mode of the refused "../Game" session must not stay in the flow.
    for (const auto& [patch, kept] : cases) {
        StoreSession(1, patch);
        Flow().LoadSession();
        EXPECT_EQ(Playing().IsInProgress(), kept) << patch;
        EXPECT_EQ(ReadSave("SessionFile.dat")["NewSession"], !kept) << patch;
        EXPECT_EQ(Playing().Parameters.Category, Categories::ANIMALS) << patch;
        EXPECT_GE(Playing().Parameters.NumPairs, 2) << patch;
        EXPECT_EQ(Flow().GameMode, GameMode::NORMAL) << patch;
    }
}

/// A stored session beside a profile that may disagree with it, and the history that start-up leaves.
struct Discrepancy {
    const char* name;
    const char* rules;
    std::vector<int> wins;
    int level;
    std::vector<int> history;
    bool resumes = true;
    const char* session = "{}";
    /// After `wins`.
    std::vector<int> easyWins = {};

    // Googletest finds this by the type of its argument; without it a failure would show the raw
    // bytes of the struct.
    friend void PrintTo(const Discrepancy& given, std::ostream* out) { *out << given.name; }
};

struct StoredSessionCheck : FlowTest, testing::WithParamInterface<Discrepancy> {};

TEST_P(StoredSessionCheck, Settles) {
    const Discrepancy& given = GetParam();
    SetRules(given.rules);
    StoreProfile(given.wins);
    Json profile = ReadSave();
    Json& history = profile["_LevelHistory"];
    for (const int level : given.easyWins) {
        const int mode = static_cast<int>(GameMode::NORMAL_EASY);
        // The size is read before the entry is added, so the finish times keep rising: after four
        // normal wins, the three easy ones get 4, 5 and 6.
        history.push_back({{"Beated", 1},
                           {"Parameters", {{"ID", level}, {"GameMode", mode}}},
                           {"_sessionFinished_binary", history.size()}});
    }
    WriteSave(Profile::FileName, profile);
    StoreSession(given.level, given.session);
    StartToProfile();
    EXPECT_EQ(HistoryIds(), given.history);
    EXPECT_EQ(Playing().IsInProgress(), given.resumes);
    EXPECT_EQ(Flow().GameMode, Playing().Parameters.GameMode);
}

constexpr auto KillsForced = R"({"FixDiscrepancy": "KillSession", "UnlockLevelMode": "NextLevelForced"})";
constexpr auto KillsAfterFirst = R"({"FixDiscrepancy": "KillSession", "UnlockLevelMode": "AfterFirst"})";

// In AheadAddsWins a session on level 4 beside a win of level 1 adds wins of 2 and 3. In
// BehindRemovesWins a session on level 1 takes away 2 and 3, which lie above it, and keeps 1.
// BehindRemovesOnlyWinsOfItsMode does the same to the easy wins, where 3 goes, while the normal
// wins up to 4 stay. A killed session does not resume but enters the history.
INSTANTIATE_TEST_SUITE_P(
    , StoredSessionCheck,
    testing::ValuesIn(std::vector<Discrepancy>{
        {"AheadAddsWins", "{}", {1}, 4, {1, 2, 3}},
        {"AReplayPasses", "{}", {1, 2, 3}, 1, {1, 2, 3}},
        {"BehindRemovesWins", R"({"UnlockLevelMode": "NextLevelForced"})", {1, 2, 3}, 1, {1}},
        {"EasyModeWinsNothingTwice", "{}", {1, 2}, 3, {1, 2}, true, R"({"_Parameters": {"GameMode": 5}})"},
        {"BehindRemovesOnlyWinsOfItsMode",
         R"({"UnlockLevelMode": "NextLevelForced"})",
         {1, 2, 3, 4},
         2,
         {1, 2, 3, 4, 1, 2},
         true,
         R"({"_Parameters": {"GameMode": 5}})",
         {1, 2, 3}},
        {"AKilledOneIsStored", KillsForced, {1}, 4, {1, 4}, false},
        {"ARandomLevelPasses", KillsForced, {1}, 0, {1}},
        {"TheGameIsNotEnded", R"({"EndGame_Behaviour": "ResetProfileLevels"})", {200}, 3, {200}},
        {"TheFirstOfATilePasses", KillsAfterFirst, {1, 2, 3, 4, 5}, 6, {1, 2, 3, 4, 5}},
        {"OthersPassAfterTheFirst", KillsAfterFirst, {1}, 4, {1}},
        {"OthersFailBeforeTheFirst", KillsAfterFirst, {}, 4, {4}, false},
    }),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zorvan
