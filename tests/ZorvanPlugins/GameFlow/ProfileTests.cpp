/*
 * Checks the rules a player's profile keeps: which level comes next, when lives and counters
 * refill, and what is saved or dropped. The ProfileRules tests store a profile first and then
 * start the game on it, so they see the records as loaded from disk. The LoneScene tests run
 * without that flow and look at a session, a profile or a GameFlow on its own. Several calls that
 * look like questions also change the profile, so their order matters.
 */
#include <climits>

#include <nlohmann/json.hpp>

#include "Engine/Json/JsonFields.h"
#include "Platform/Desktop/System/Environment.h"
#include "Support/EngineTest.h"
#include "Support/FlowTest.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfig_Profile.h"

namespace zorvan {
namespace {

using ProfileRules = FlowTest;

TEST_F(ProfileRules, TheNextLevelFollowsTheHighestOrTheLatestWinOfTheMode) {
    // Wins in the order they were made: the highest is 7, the latest 5, so the next level is 8 or
    // 6 depending on the argument.
    StoreProfile({3, 7, 5, 5});
    StartToProfile();
    EXPECT_EQ(Player().GetNextLevel_ID(false), 8);
    EXPECT_EQ(Player().GetNextLevel_ID(true), 6);
    // The later wins of level 5 are not on tile 2, so the 7 is found.
    EXPECT_EQ(Player().GetHistory_MostRecentBeated_OnTile(2, 1)->Parameters.ID, 7);
    EXPECT_EQ(Player().GetHistory_DistinctLevelsCompleted(1), 4);
    // The levels already won, without repeats, and the one after the highest.
    EXPECT_THAT(Player().GetLevelsAvalaible(), testing::ElementsAre(3, 5, 7, 8));
    EXPECT_TRUE(Player().GetHistory_IsLevelBeated(3, {}));

    EXPECT_FALSE(Player().GetHistory_IsTileUnlocked(2, {}));
    // The stars of this history are enough for a threshold of 2 but not for 3.
    EXPECT_TRUE(Player().GetHistory_IsTileUnlocked(2, {.UnlockTileMode = UnlockTileModeEnum::XStars, .xStars = 2}));
    EXPECT_FALSE(Player().GetHistory_IsTileUnlocked(2, {.UnlockTileMode = UnlockTileModeEnum::XStars, .xStars = 3}));

    // Another mode has a history of its own, still empty here, so it begins at level 1.
    Flow().GameMode = GameMode::NORMAL_EASY;
    EXPECT_EQ(Player().GetNextLevel_ID(false), 1);
}

TEST_F(ProfileRules, TheEndOfTheGameMayBeginItAgain) {
    SetRules(R"({"EndGame_Behaviour": "ResetProfileLevels"})");
    // Level 200 ends the game, although 4 was won after it. The next level then follows the latest
    // win, not the highest, and is 5.
    StoreProfile({200, 4});
    StartToProfile();
    EXPECT_TRUE(Player().GameBeated());
    EXPECT_EQ(Player().GetNextLevel_ID(false), 5);
    // Without the 4, the latest win is the last level itself. Asking for the next one now answers
    // ToMap and empties the history as a side effect.
    Flow().RemoveLastLevelHistory();
    EXPECT_EQ(Player().GetNextLevel_ID(true), Profile::ToMap);
    EXPECT_THAT(HistoryIds(), testing::IsEmpty());
}

TEST_F(ProfileRules, ATableWithoutLevelsIsNeverBeatenAndDrawsNone) {
    const Path tables = "Settings/BBDD/BBDD.json";
    // Starts from the shipped table and removes nothing but its levels, so the rest of the data
    // stays valid.
    Json shipped = Json::parse(ReadFile(platform::ShippedAssetFolders().front() / tables));
    shipped["Tables"][0]["LevelParameters_list"] = Json::array();
    WriteAsset(tables, shipped.dump());
    StoreProfile({1});
    StartToMenu();
    EXPECT_FALSE(Player().GameBeated());
    Playing().StartSession(0, 0, 0, false);
    Step(0.05);
    // Starting a session with nothing to draw from is reported once and does not bring the game
    // down.
    ASSERT_EQ(ServiceCalls("crash", "RecordException").size(), 1u);
    EXPECT_EQ(ServiceCalls("crash", "RecordException")[0]["message"],
              "GF: No level can be drawn, since the level table has none");
}

TEST_F(ProfileRules, ArcadeLivesRefillOncePerPeriodWhateverTheNumbers) {
    StartToProfile();
    // Two lives, and the next one 35 minutes overdue.
    const struct {
        // In the first case refills were due 35, 25, 15 and 5 minutes ago. Three of them fill 2
        // lives to 5, and the one that reaches the maximum does not move the time, hence 20
        // minutes. With room for 10, all four count and the next is due 40 minutes later. Lives
        // above the maximum are kept, an amount of zero or less adds nothing, and a period of zero
        // or less fills up at once without overflowing.
        int most, minutes, amount, lives, minutesMoved;
    } cases[] = {{5, 10, 1, 5, 20}, {10, 10, 1, 6, 40}, {5, 10, 2, 5, 10},           {1, 10, 1, 2, 0},
                 {5, 10, 0, 2, 0},  {5, 10, -1, 2, 0},  {INT_MAX, 0, 1, INT_MAX, 0}, {5, -10, INT_MAX, 5, 0}};
    for (const auto& given : cases) {
        Arcade_RCSettings& arcade = Remote().RC_ArcadeSettings;
        arcade.MAX_ARCADE_COINS = given.most;
        arcade.ARCADE_COINS_TIME = given.minutes;
        arcade.ARCADE_COINS_TIME_AMOUNT = given.amount;
        CurrencyManager::i()->SetCurrency("ArcadeCoins", 2);
        const Moment due = Moment::UtcNow() - Duration::FromMinutes(35);
        Player().NextArcadeCoin() = {due, due, due};
        Player().CheckArcadeCoin();
        EXPECT_EQ(CurrencyManager::Balance("ArcadeCoins"), given.lives) << &given - cases;
        // Measured from the old due time. A due time that was moved to the present instead would
        // lose the part of a period already waited.
        EXPECT_EQ((Player().NextArcadeCoin().GMTTime - due).TotalMinutes(), given.minutesMoved) << &given - cases;
    }
}

TEST_F(ProfileRules, TheVideoCounterResetsAtLocalMidnightOnly) {
    // Here it is already 02:00 on the day after the universal date.
    setenv("TZ", "LINT-14", true);
    StartToProfile();
    // The hours add up over the calls. From 02:00 they lead to 03:00, then 23:00, then 01:00 on
    // the next day, where the counter resets. The universal date changes during the 20 hours, and
    // that must not reset it. The last call stays within the new day.
    const auto countAfter = [&](double hours) {
        Player().WatchAdCount = 3;
        JumpClock(hours * 3600);
        Player().CheckAdCountDate();
        return Player().WatchAdCount;
    };
    EXPECT_EQ(countAfter(1), 3);
    EXPECT_EQ(countAfter(20), 3);
    EXPECT_EQ(countAfter(2), 0);
    EXPECT_EQ(countAfter(1), 3);
}

TEST_F(ProfileRules, AModifiedProfileKeepsOnlyItsProgressAndIsSaved) {
    // The values differ from what a new profile holds, so that kept and dropped ones can be told
    // apart.
    StoreProfile({1, 2}, R"({"CookiesSeen": true, "RatePopUpSeen": true,
        "Currency": {"_keys": ["Money"], "_values": [70]},
        "Settings": {"_masterSoundVolume": 0.5, "_useNotifications": false}})");
    StartToProfile();
    const Profile* announced = nullptr;
    Flow().OnProfileChanged.Add(Nobody, [&](Profile& profile) { announced = &profile; });
    Flow().ModifyProfile(Player());

    EXPECT_EQ(announced, &Player());
    // Read back from the file without a save by the test, which proves that ModifyProfile wrote
    // it.
    const auto saved = Profile::LoadFrom_old(Player().MainPath());
    EXPECT_EQ(saved->LevelHistory.size(), 2u);
    EXPECT_EQ(saved->Currency.Item("Money"), 70);
    EXPECT_EQ(saved->Settings.MasterSoundVolume(), 0.5f);
    // The history, the money, the volume and RatePopUpSeen survive. The notification setting was
    // stored as false and is true again, so it is not carried over, and neither is CookiesSeen.
    EXPECT_TRUE(saved->RatePopUpSeen && saved->Settings.UseNotifications);
    EXPECT_FALSE(saved->CookiesSeen || saved->NewProfile);
}

using LoneScene = EngineTest;

TEST_F(LoneScene, ASessionAnnouncesOnlyRealChangesAndItsCopyHasNoBoard) {
    LevelSession session(false, false, false, 12, 2, 3, 0, 0);
    session.CardsData.resize(2);
    std::vector<int> heard;
    session.OnLevelChanged.Add(Nobody, [&](int level) { heard.push_back(level); });
    // The session already stands at level 2 and the second 4 changes nothing, so a single 4 is
    // heard.
    for (const int level : {2, 4, 4}) session.SetLevel(level);

    LevelSession copy = session.Copy();
    EXPECT_EQ(copy.Level(), 4);
    EXPECT_EQ(copy.Parameters.ID, 12);
    EXPECT_TRUE(copy.CardsData.empty());
    // The copy does not take over the listeners: its change to 5 must not reach the list.
    copy.SetLevel(5);
    EXPECT_THAT(heard, testing::ElementsAre(4));
}

TEST_F(LoneScene, ATestingFlowLeavesTheSaveFilesAlone) {
    WriteFile(DataFolder() / "SessionFile.dat", "the player's");
    GameFlow& flow = *GameFlow::i();
    EXPECT_EQ(flow.Profile->ProfileName, "TESTING PROFILE");
    EXPECT_EQ(flow.Profile->GetHistory_MostRecentBeated(1)->Parameters.ID, 7);
    // Both calls would touch the files in a normal game. Here the session file keeps its content
    // and no profile file appears.
    flow.SessionDiscard(true);
    flow.SaveAndQuit();
    EXPECT_EQ(ReadFile(DataFolder() / "SessionFile.dat"), "the player's");
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "ProfileFile.dat"));

    // A second GameFlow must not replace the first. Once the first is destroyed, i() is null, so
    // the duplicate has not stepped in either.
    SceneObject::Create("Duplicate").Add<GameFlow>();
    Frames();
    EXPECT_EQ(GameFlow::i(), &flow);
    flow.Object().Destroy();
    Frames();
    EXPECT_EQ(GameFlow::i(), nullptr);
}

TEST_F(LoneScene, AProfileWritesUnusedTimesAsZerosAndNoEmail) {
    Profile profile;
    profile.User = ZorvanUser("Ada", "ada@example.org");
    const std::string text = ToJson(profile);
    EXPECT_THAT(
        text, testing::HasSubstr(R"("_LastGivenGiftTime":{"_sessionFinished_binary":0,"_LocalLong":0,"_GMTLong":0})"));
    EXPECT_THAT(text, testing::HasSubstr("Ada"));
    // The name is written and the address is not, so the search looks for the beginning of the
    // address up to its @ sign.
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("ada@")));
}

}  // namespace
}  // namespace zorvan
