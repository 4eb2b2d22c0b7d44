/*
 * Starts the app under many conditions, such as a new, old or unreadable profile, servers that
 * answer or fail, and runs that break off, and checks where it arrives and what it saves. Files,
 * rules and servers are set up before the start, because the app takes them in on its way up.
 * StartToMenu goes as far as the menu, while Start leaves it to the test how far to go. Results
 * are read from the live objects or from the save files.
 */
#include <nlohmann/json.hpp>

#include "Support/FlowTest.h"
#include "Support/LoopbackServer.h"
#include "ZorvanPlugins/Events/FlowEvents.h"
#include "ZorvanPlugins/TimeSystem/TimeSystem.h"
#include "ZorvanPlugins/Voltrim/ZorvanController.h"

namespace zorvan {
namespace {

using StartUp = FlowTest;
using testing::ElementsAre;

// Keeps the order in which the record holds its keys, so a comparison with the result checks the
// order as well as the names.
std::string KeysOf(const Json& record) {
    std::string keys;
    for (const auto& member : record.items()) keys += (keys.empty() ? "" : " ") + member.key();
    return keys;
}

TEST_F(StartUp, ANewPlayerReachesTheMenuAndIsSaved) {
    std::vector<std::string> heard;
    // The listeners are in place before the start, as these events come on the way to the menu.
    GEvent_GF_NewUser::RegisterListener(Nobody, [&](GEvent_GF_NewUser& event) { heard.push_back(event.lang); });
    GEvent_GF_AfterSplash::RegisterListener(Nobody, [&] { heard.push_back("splash"); });
    GEvent_GF_SceneChange::RegisterListener(Nobody, [&](auto& event) { heard.push_back(event.sceneName); });
    StartToMenu();

    // All three listeners write to one list, which therefore also proves the order of the events
    // and that no other scene came before the menu.
    EXPECT_THAT(heard, ElementsAre("EN", "splash", "Menu"));
    EXPECT_FALSE(GameFlow::isThisInstanceTest);
    EXPECT_EQ(ReadSave()["NewProfile"], false);
    EXPECT_EQ(ReadSave()["VersionCode"], 4);
    EXPECT_EQ(Player().Currency.Item("ArcadeCoins"), 5);
    EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
}

TEST_F(StartUp, ItNeedsNoNetworkAndNoVersion) {
    SetRules(R"({"VersionCode": -1})");
    StartToMenu({"--offline"});
    Flow().GoToGame(GameFlow::NextLevel);
    Arrive("Game");
    EXPECT_EQ(Playing().CardsData.size(), 2u);
}

TEST_F(StartUp, ItTakesItsValuesAndItsTimeFromTheNetwork) {
    // The level parameters are JSON inside a JSON string, hence the escaped quotes. ARCADE holds
    // broken JSON, so one answer brings both a good model and a bad one.
    const LoopbackServer config(platform::HttpResponse{
        .status = 200, .body = R"({"LEVEL_PARAMETERS": "{\"LEVEL_PARAMETERS\": \"1:5\"}", "ARCADE": "{oops"})"});
    const LoopbackServer clock(
        platform::HttpResponse{.status = 200, .headers = {{"Date", "Sat, 12 Jan 2030 12:00:00 GMT"}}});
    StoreProfile({}, R"({"_dailyGiftOnlineTime": true})");
    StartToMenu({"--remote-config", config.Url(), "--time-url", clock.Url()});

    EXPECT_EQ(config.Requests().size(), 1u);
    EXPECT_EQ(clock.Requests().size(), 1u);
    // The served date is two days from the device clock. The tolerance of 0.01 hours, or 36
    // seconds, covers the time that passes during the start.
    EXPECT_NEAR(TimeSystem::GMTOffset().TotalHours(), 48, 0.01);
    const Json models = ReadSave("cloud_data");
    EXPECT_EQ(models["RC_LevelSettings"]["LEVEL_PARAMETERS"], "1:5");
    EXPECT_EQ(models["RC_ArcadeSettings"]["MAX_ARCADE_COINS"], 5) << "the shipped model stands in for a malformed one";
    Flow().GoToGame(1);
    Arrive("Game");
    // The served "1:5" gives level 1 five entries, where the shipped table gives it two.
    EXPECT_EQ(Playing().CardsData.size(), 5u);
}

TEST_F(StartUp, ServersThatFailLeaveTheShippedValuesAndTheDeviceClock) {
    const LoopbackServer server(platform::HttpResponse{.status = 503});
    StoreProfile({}, R"({"_dailyGiftOnlineTime": true})");
    StartToMenu({"--remote-config", server.Url("/config"), "--time-url", server.Url("/time")});

    // Contains accepts other requests before or after this one, so neither the order nor the
    // number of tries matters. The path tells the two uses of the one server apart.
    EXPECT_THAT(server.Requests(), testing::Contains(testing::Field(&LoopbackServer::Request::path, "/config")));
    EXPECT_THAT(server.Requests(), testing::Contains(testing::Field(&LoopbackServer::Request::path, "/time")));
    EXPECT_FALSE(TimeSystem::onlineOffsetsUpdated);
    Flow().GoToGame(1);
    EXPECT_EQ(Playing().CardsData.size(), 2u);
}

TEST_F(StartUp, EveryModuleGetsReadyFromItsBuiltInEntry) {
    // With no links in the file, every module has to come from the entry built into the code.
    WriteAsset("Settings/ZorvanControllerSettings.json", R"({"Links": []})");
    StartToMenu();
    std::vector<std::string> due;
    // The expected names are taken from the settings in use, so a new module needs no change here.
    // The comparison below ignores order but fails on a module that is missing or got ready twice.
    for (const ZorvanLinker& link : ZorvanController::mySettings()->Links) {
        if (link.NeedsInitialization) due.push_back(link.ZorvanName);
    }
    EXPECT_THAT(ZorvanController::ZorvansReady, testing::UnorderedElementsAreArray(due));
}

TEST_F(StartUp, ThereIsNoAppFlowBeforeTheLevelTable) {
    // Switches off the one module that holds the level table and leaves the others as they are.
    WriteAsset("Settings/ZorvanControllerSettings.json",
               R"({"Links": [{"zorvanName": "ScriptableBBDD", "active": false}]})");
    Start();
    // Gives the flow a second to appear, so that the null below means more than "not yet".
    Step(1);
    EXPECT_THAT(ZorvanController::ZorvansReady, testing::Contains("CurrencySystem"));
    EXPECT_EQ(GameFlow::i(), nullptr);
}

TEST_F(StartUp, TheSplashMayLeadStraightIntoTheNextLevel) {
    SetRules(R"({"AvoidMenuScene": true})");
    StoreProfile({1});
    Start();
    Arrive("Game");
    // The stored history holds level 1, so the next one is 2.
    EXPECT_EQ(Playing().Parameters.ID, 2);
}

TEST_F(StartUp, TheSaveFilesKeepTheirKeysInOrder) {
    StartToMenu();
    Flow().GoToGame(1);
    // The session is already on disk when GoToGame returns, so there is no need to wait for the
    // scene.
    const Json session = ReadSave("SessionFile.dat");
    // The win adds the history entry whose keys are checked below, so the profile is read only
    // after it.
    WinSession();
    const Json profile = ReadSave();

    // These keys stand at the front of each of the three save files.
    const std::string base = "Save_Time_Binary Saveable FirstSave ";
    // The names are part of the stored format, odd spellings such as Stadistics included. A
    // renamed key would no longer find the value in an existing save.
    EXPECT_EQ(KeysOf(profile),
              base +
                  "UpdateBD VersionCode NewProfile ProfileName Settings _LevelHistory CookiesSeen Currency "
                  "GDPRAnswer RatePopUpSeen _UnlockTileAnimation _GameBeated _TutorialsCompleted _AnalyticsCount "
                  "nextArcadeCoin lastWatchAdDate watchAdCount _dailyGiftOnlineTime _LastGivenGiftTime "
                  "_NextGiftIndex _currentLevel _currentExp User Stadistics MovesGameTutorial TimeGameTutorial "
                  "HintTutorial ScheduledNotificationIDs NotificationScheduledTime QuestLightActive Quests "
                  "_firstTimeShare");
    EXPECT_EQ(KeysOf(profile["Settings"]),
              "ChosenLanguage _masterSoundVolume _masterMusicVolume _useNotifications NoAdsConfig");
    EXPECT_EQ(KeysOf(profile["_LevelHistory"][0]),
              "Beated LevelAborted Parameters Level Tile _sessionStarted_binary _sessionFinished_binary");
    EXPECT_EQ(KeysOf(profile["User"]), "uid username photoURL score level lastConnection");
    EXPECT_EQ(KeysOf(profile["nextArcadeCoin"]), "_sessionFinished_binary _LocalLong _GMTLong");
    EXPECT_EQ(KeysOf(session),
              base +
                  "NewSession RatePopUpOnThisLevel FinishedSession _Parameters LastLevelOnTile _playerCannotWin "
                  "_coinsGained _powerGained _level _tile _sessionStarted_binary _sessionFinished_binary "
                  "HintsTaken CardsData score IsGameSceneStarted");
    EXPECT_EQ(KeysOf(session["_Parameters"]), "ID SceneName ParentLevel NumPairs Category GameMode");
    EXPECT_EQ(KeysOf(session["CardsData"][0]), "ID sprite category");
    EXPECT_EQ(KeysOf(ReadSave("cloud_data")),
              base +
                  "UpdatedFirstTime RC_GamePlaySettings RC_ExperienceSettings RC_AdsSettings RC_LevelSettings "
                  "RC_ArcadeSettings");
}

TEST_F(StartUp, AnOldProfileIsSteppedUpAndWildValuesAreTamed) {
    StoreProfile({}, R"({"VersionCode": -2147483648, "Saveable": false, "GDPRAnswer": 9, "_currentLevel": -4,
        "_currentExp": -1, "_NextGiftIndex": -1,
        "Settings": {"ChosenLanguage": 999, "_masterSoundVolume": 7, "_masterMusicVolume": -1},
        "nextArcadeCoin": {"_GMTLong": 9223372036854775807}, "lastWatchAdDate": {"_GMTLong": -1},
        "_LevelHistory": [{"Beated": 5, "Parameters": {"ID": 2147483647, "Category": -3, "GameMode": 2},
                           "_sessionStarted_binary": 500, "_sessionFinished_binary": 1}]})");
    StartToMenu();

    const Json saved = ReadSave();
    // Even the lowest possible int ends up at the current version.
    EXPECT_EQ(saved["VersionCode"], 4);
    EXPECT_EQ(saved["UpdateBD"], true);
    EXPECT_NE(saved["GDPRAnswer"], 9);
    EXPECT_EQ(Player().Settings.ChosenLanguage, Language::English);
    // Volumes are brought to the nearer end of their range: 7 becomes 1 and -1 becomes 0.
    EXPECT_EQ(Player().Settings.MasterSoundVolume(), 1);
    EXPECT_EQ(Player().Settings.MasterMusicVolume(), 0);
    EXPECT_EQ(Player().CurrentRank, 1);
    EXPECT_EQ(Player().CurrentExp(), 0);
    const LevelProfile entry = Player().LevelHistory.at(0);
    // Each wild field is repaired on its own and the entry stays: a Beated of 5 becomes 1, and
    // category -3 and mode 2 fall back to ANIMALS and NORMAL.
    EXPECT_EQ(entry.Beated, 1);
    EXPECT_EQ(entry.Parameters.Category, Categories::ANIMALS);
    EXPECT_EQ(entry.Parameters.GameMode, GameMode::NORMAL);
    // The stored finish, 1, lies before the start, 500, so the two are made equal and the level
    // has no negative length.
    EXPECT_EQ(entry.LevelFinished, entry.LevelStarted);
    // The stored level ID is the highest int, so counting one further would overflow; 0 is the
    // answer instead.
    EXPECT_EQ(Player().GetNextLevel_ID(false), 0);
}

TEST_F(StartUp, AnUnreadableProfileIsKeptAside) {
    WriteFile(DataFolder() / "ProfileFile.dat", "not a profile");
    StartToMenu();
    // The old bytes are kept unchanged under a new name, while a fresh default profile takes their
    // place.
    EXPECT_EQ(ReadFile(DataFolder() / "ProfileFile.dat.bad"), "not a profile");
    EXPECT_EQ(ReadSave()["ProfileName"], "DefualtProfile");
}

TEST_F(StartUp, AQuitBeforeTheProfileIsLoadedSavesNothing) {
    StoreProfile({1, 2});
    const std::string stored = ReadFile(DataFolder() / "ProfileFile.dat");
    Start();
    while (GameFlow::isInstaceNull()) Step(1.0 / 60);
    // The loop above stops at the first frame that has a GameFlow. If the profile were loaded by
    // then, this would test an ordinary quit.
    ASSERT_FALSE(Flow().Profile);
    Quit();
    EXPECT_EQ(ReadSave()["_LevelHistory"].size(), 2u);
    EXPECT_FALSE(HasSave("SessionFile.dat"));
    // Compared byte for byte, as keeping the history alone would not prove that the file was left
    // untouched.
    EXPECT_EQ(ReadFile(DataFolder() / "ProfileFile.dat"), stored);
}

TEST_F(StartUp, LosingFocusSavesTheProfile) {
    StartToMenu();
    Player().Settings.UseNotifications = false;
    Player().CompleteTutorial("Seen");
    Do("focus off");
    // Read while the app is still running, so the loss of focus alone must have written it.
    EXPECT_EQ(ReadSave()["_TutorialsCompleted"], Json::array({"Seen"}));
}

TEST_F(StartUp, AFailedSaveIsToldOnceAndEachSavePointTriesAgain) {
    StartToMenu();
    const Path blocks[] = {DataFolder() / "ProfileFile.dat.scratch", DataFolder() / "temp_ProfileFile.dat.scratch"};
    // A folder with a file in it takes the place of each scratch file, so the save cannot be
    // written there.
    for (const Path& block : blocks) WriteFile(block / "in the way", "");
    const auto told = [&] { return SeesText("Your progress could not be saved"); };
    for (const std::string tutorial : {"First", "Second"}) {
        Player().CompleteTutorial(tutorial);
        Do("focus off");
        Do("focus on");
        // Both rounds fail to save, but only the first may show the message.
        EXPECT_EQ(StepUntil(told, 1), tutorial == "First") << tutorial;
        // Lets the first message disappear, as it would otherwise be seen in the second round.
        Step(4);
    }
    for (const Path& block : blocks) std::filesystem::remove_all(block);
    Do("focus off");
    // Both tutorials arrive with the first save that works, so the failed ones lost nothing.
    EXPECT_EQ(ReadSave()["_TutorialsCompleted"], Json::array({"First", "Second"}));
}

TEST_F(StartUp, ALevelIsResumedAfterAQuitAndAfterAKill) {
    StoreProfile({1});
    StoreSession(2);
    // The first run is cut off by the next StartProcess, the second one quits, and the third shows
    // that the level survived both.
    for (const bool quits : {false, true, false}) {
        StartProcess();
        WaitForScene("Game");
        if (quits) Quit();
    }
    const Json cards = ReadSave("SessionFile.dat")["CardsData"];
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[1]["ID"], 2);
    EXPECT_NE(cards[0]["sprite"], cards[1]["sprite"]);
    // Still the one stored entry: none of the restarts was counted as a played level.
    EXPECT_EQ(ReadSave()["_LevelHistory"].size(), 1u);
}

}  // namespace
}  // namespace zorvan
