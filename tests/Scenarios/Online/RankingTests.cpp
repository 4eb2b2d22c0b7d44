/*
 * Plays sign-in and ranking scenarios against the running game, then checks the visible rows, the
 * stored data, the logged service calls and the reported errors. The fixture opens the login and
 * the leaderboard with callbacks that write into logins and closes, so a test can tell how often
 * and with what result a pop-up ended. The usual order is to start to the menu, sign in and open
 * the ranking, with or without a score to submit. Some tests replace the database with an etcd
 * server, a relay in front of one, a stub or an address that fails.
 */
#include <atomic>

#include <nlohmann/json.hpp>

#include "Engine/UI/Text.h"
#include "Platform/Desktop/Database/TreeDatabase.h"
#include "Platform/Device.h"
#include "Support/EtcdServer.h"
#include "Support/LoopbackServer.h"
#include "Support/OnlineTest.h"
#include "ZorvanPlugins/CloudDB/CloudDBManager.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/Leaderboards/LeaderboardPopUp.h"
#include "ZorvanPlugins/Multiplayer/LoginPopUp.h"
#include "ZorvanPlugins/Multiplayer/ZorvanMultiplayer.h"
#include "ZorvanPlugins/PopUps/PopUp.h"

namespace zorvan {
namespace {

using platform::DataValue;
using testing::ElementsAre;
using testing::StartsWith;

class Ranking : public OnlineTest {
protected:
    // The callback is set before the pop-up is shown, and anew on each call. Each login that ends
    // adds one entry, so logins keeps the outcomes in order, true for a sign-in.
    void OpenLogin() {
        LoginPopUp::DoOnClose = {Nobody, [this](bool signedIn) { logins.push_back(signedIn); }};
        PopUp::ShowAdvancedPopUp(PopUp::LOGIN_POPUP);
    }
    void StartSignedIn(const std::string& name, const Arguments& arguments = {}, const std::string& photoUrl = "") {
        StartToMenu(arguments);
        OpenLogin();
        SignInAs(name, photoUrl);
    }
    /// With a score, as at the end of an arcade run.
    void OpenRanking(std::optional<int> score = {}, double seconds = 1) {
        // The score travels in the ARCADE_SCORE currency, and UpdatePlayerScore says whether to
        // submit it. The flag outlives an opening, so it is written without a score too; otherwise
        // true from an earlier opening would stay.
        if (score) CurrencyManager::i()->SetCurrency(CurrencyManager::ARCADE_SCORE, *score);
        LeaderboardPopUp::UpdatePlayerScore = score.has_value();
        LeaderboardPopUp::DoOnClose = {Nobody, [this] { ++closes; }};
        PopUp::ShowAdvancedPopUp(PopUp::LEADERBOARD_POPUP);
        if (seconds > 0) Step(seconds);
    }
    /// The visible rows of a board, as "name score", with a star for a photo and the tag of the player's own.
    std::vector<std::string> Rows(const std::string& board) {
        std::vector<std::string> rows;
        // Declared outside the loop because the photo is listed before the username of its row.
        // The exchange clears it after use, so the next row can't inherit the star.
        bool hasPhoto = false;
        for (const ScreenView::Item& item : ItemsIn(board)) {
            if (item.path.ends_with("/photo")) hasPhoto = item.sprite.value_or("").starts_with("Packed/");
            if (item.path.ends_with("/username"))
                rows.push_back((std::exchange(hasPhoto, false) ? "*" : "") + *item.text);
            // Score and tag join the last row, so a username must have come before them: "*Bob"
            // and then 900 become "*Bob 900".
            if (item.path.ends_with("/score") || item.path.ends_with("/Tag/Caption")) rows.back() += " " + *item.text;
        }
        return rows;
    }
    static DataValue Entry(const std::string& name, std::int64_t score, const std::string& photoUrl = "") {
        return {{"uid", name}, {"username", name}, {"score", score}, {"photoURL", photoUrl}};
    }

    const LoopbackServer photoHost{platform::HttpResponse{200, {}, Png(64, 64)}};
    std::vector<bool> logins;
    int closes = 0;
};

TEST_F(Ranking, ANewPlayerSignsInScoresOnBothBoardsAndIsStillKnownAfterARestart) {
    StartSignedIn("  Ada ");
    EXPECT_THAT(logins, ElementsAre(true));
    const std::string id = Player().User.uid;
    EXPECT_EQ(Stored("users/" + id)["username"], "Ada");
    Store("Leaderboard", {Entry("Bob", 900, photoHost.Url()), Entry("Cy", 100), Entry("Di", 50)});

    OpenRanking(120);
    EXPECT_THAT(Rows("weeklyLeaderboard"), ElementsAre("Ada 120 You"));
    EXPECT_THAT(Rows("globalLeaderboard"), ElementsAre());
    Tap("globalBtn");
    // Expected to have no effect: if it were obeyed, the weekly rows would be visible again below.
    Tap("weeklyBtn");  // While the boards slide.
    Step(0.5);
    EXPECT_THAT(Rows("weeklyLeaderboard"), ElementsAre());
    // 120 falls between 900 and 100, so Ada comes second. Bob's entry alone has a photo address,
    // hence the single star.
    EXPECT_THAT(Rows("globalLeaderboard"), ElementsAre("*Bob 900", "Ada 120 You", "Cy 100", "Di 50"));
    EXPECT_EQ(TextOf("globalLeaderboard/positionText"), "4.");
    // Button and back key arrive with no step between them, yet the closing may be reported just
    // once.
    Tap("LeaderboardPopUp/closeButton");
    Back();
    Step(0.5);
    EXPECT_EQ(closes, 1);

    OpenRanking();
    EXPECT_THAT(Rows("weeklyLeaderboard"), ElementsAre("Ada 120 You"));
    EXPECT_THAT(ReportedErrors(), ElementsAre());
    EXPECT_EQ(ServiceCalls("auth", "SignInSilently").size(), 0u);
    Quit();

    // The log of calls runs on across the restart, so the old count is the index of the new
    // process's first write. If there is none, at() throws.
    const std::size_t writes = ServiceCalls("database", "Write").size();
    StartProcess();
    WaitForScene("Menu");
    EXPECT_EQ(ServiceCalls("database", "Write").at(writes)["path"], "users/" + id);
    EXPECT_EQ(ReadSave()["User"]["uid"], id);
}

TEST_F(Ranking, AReturningAccountGetsItsRecordAndASignedOutOneSubmitsNothing) {
    StartSignedIn("Ada");
    ZorvanMultiplayer& online = *ZorvanMultiplayer::i();
    const std::string id = Player().User.uid;
    // With the records gone and a wrong uid in the player, initialising again has to restore both
    // from the account that is still signed in.
    Store("users", nullptr);
    Player().User.uid = "somebody-else";
    online.InitializeZorvanMultiplayer();
    Step(0.5);
    EXPECT_EQ(Player().User.uid, id);
    EXPECT_EQ(Stored("users/" + id)["username"], "Ada");

    online.SignOut();
    // Signed out, the ranking closes itself, and the absence of a transaction shows that 120 was
    // not submitted.
    OpenRanking(120);
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(ServiceCalls("database", "RunTransaction"), ElementsAre());
}

TEST_F(Ranking, TheFirstVisitorSeesEmptyBoards) {
    StartToMenu();
    TapWhenReady("leaderboardButton");
    SignInAs("Ada");
    Step(1);
    EXPECT_TRUE(Sees("weeklyLeaderboard/emptyGO"));
    Tap("globalBtn");
    Step(0.5);
    EXPECT_TRUE(Sees("globalLeaderboard/emptyGO"));
    EXPECT_FALSE(Sees("loadingPanel"));
    EXPECT_THAT(ReportedErrors(), ElementsAre());
}

TEST_F(Ranking, TwoPlayersEndAnArcadeRunAndMeetOnOneEtcd) {
    const EtcdServer etcd;
    // With no initial time the run ends by itself, so the score depends on the pairs alone: one
    // gives Bob 10, none gives Ada 0.
    Tune("ARCADE", R"({"INITIAL_TIME": 0})");
    const auto playRun = [&](const std::string& name, int pairs) {
        // Each player has a separate data folder, so Bob's score can reach Ada's process only
        // through the shared server.
        StartProcess({"--database", etcd.Url(), "--data-dir", temp / name});
        TapWhenReady("arcadeButton");
        WaitForScene("ArcadeGame");
        Step(2);  // The tutorial takes no tap until it has come in.
        Tap("acceptBtn");
        for (int pair = 0; pair < pairs; ++pair) MatchPair();
        // ASSERT leaves the lambda, not the test, so the second run starts even if the first one
        // fails here.
        ASSERT_TRUE(StepUntil([this] { return HasPopUp("ArcadeLosePopUp"); }, 60));
        TapWhenReady("endGameBtn");
        SignInAs(name, photoHost.Url());
        Step(1);
    };
    playRun("Bob", 1);
    playRun("Ada", 0);
    EXPECT_THAT(Rows("weeklyLeaderboard"), ElementsAre("*Bob 10", "*Ada 0 You"));
    Tap("globalBtn");
    Step(0.5);
    EXPECT_THAT(Rows("globalLeaderboard"), ElementsAre("*Bob 10", "*Ada 0 You"));
    Tap("LeaderboardPopUp/closeButton");
    WaitForScene("Menu");
    EXPECT_FALSE(exists(temp / "Ada/database.sqlite"));
}

TEST_F(Ranking, ADatabaseThatFallsSilentInMidSubmissionClosesThePopUp) {
    const EtcdServer etcd;
    std::atomic<bool> dropsCommits = false;
    const LoopbackServer line([&](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        // An empty reply leaves the request unanswered. Other paths are still relayed to etcd, so
        // the submission gets as far as its commit and stalls there.
        if (dropsCommits && request.path.ends_with("txn")) return std::nullopt;
        const auto answer =
            platform::device.http->SendAndWait({.url = etcd.Url() + request.path, .body = request.body});
        return platform::HttpResponse{answer->status, {}, answer->body};
    });
    StartSignedIn("Ada", {"--database", line.Url()});
    // Switched on after the sign-in, so that the failure falls on the score alone.
    dropsCommits = true;
    OpenRanking(120);
    EXPECT_FALSE(HasPopUp("LeaderboardPopUp"));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(SeesText("The ranking can’t be reached"));
    EXPECT_THAT(ReportedErrors(), ElementsAre(StartsWith("Error al actualizar el Score (")));
    EXPECT_EQ(ServiceCalls("database", "RunTransaction").size(), 1u);

    dropsCommits = false;
    OpenRanking(120);
    EXPECT_THAT(Rows("weeklyLeaderboard"), ElementsAre("Ada 120 You"));
}

TEST_F(Ranking, ALongWaitShowsItselfAndCanBeLeft) {
    struct Stalled : platform::TreeDatabase {
        // Never calls the completion, so the boards go on loading until the player cancels.
        void Read(const std::string&, platform::DataQuery, Completion<platform::NodeSnapshot>) override {}
    } stalled;
    StartToMenu();
    CloudDBManager::i()->dbReference = &stalled;
    OpenRanking();
    EXPECT_TRUE(SeesText("Loading"));
    EXPECT_FALSE(CanTap("playButton") || CanTap("globalBtn"));
    Tap("loadingPanel/cancelButton");
    Step(0.5);
    EXPECT_FALSE(HasPopUp("LeaderboardPopUp"));
    EXPECT_EQ(closes, 1);
}

TEST_F(Ranking, AHostileBoardIsShownAsPlainRows) {
    StartSignedIn("Ada");
    // The first four entries are malformed and must not reach the top rows. The others bring
    // markup, a score beyond 32 bits, control characters, a path as a name, an overlong name with
    // a file address as its photo, and Unicode line breaks. The explicit length 5 keeps the null
    // character inside its string.
    DataValue board = {7,
                       "text",
                       {{"uid", "no score"}},
                       {{"uid", 1}, {"score", 1}},
                       Entry("<size=900%>big", 5'000'000'000),
                       Entry("<OK>", 9),
                       Entry(std::string("a\nb\0c", 5), 8),
                       Entry("../../escaped", 7, photoHost.Url()),
                       Entry(std::string(200'000, 'W'), 6, "file:///etc/passwd"),
                       Entry("lines\u2028of\u2029another\u0085kind", 5)};
    // Scores from 0 down to -499 push the board far beyond the 25 entries that are kept.
    for (int extra = 0; extra < 500; ++extra) board.push_back(Entry("crowd", -extra));
    Store("WeeklyLeaderboard", board);
    Store("Leaderboard", "no list");

    OpenRanking();
    std::vector<std::string> rows = Rows("weeklyLeaderboard");
    rows.resize(5);
    // Line break and null have become spaces, the long name is cut to 64 characters, and the file
    // address has earned no star.
    EXPECT_THAT(rows, ElementsAre("<size=900%>big 5000000000", "<OK> 9", "a b c 8", "*../../escaped 7",
                                  std::string(64, 'W') + " 6"));
    // Measures the laid-out text, which shows what the strings can't, such as a separator that
    // starts a second line. The width may exceed the field by one unit.
    for (Text* text : PopUp::i()->Object().GetAllBelow<Text>()) {
        if (text->Object().Name() != "username") continue;
        EXPECT_LE(text->GetLayout().bounds.Width(), text->GetRect().Size().x + 1) << text->GetText();
        EXPECT_LE(text->GetLayout().bounds.Height(), text->GetRect().Size().y) << text->GetText();
    }
    EXPECT_EQ(ZorvanMultiplayer::i()->WeeklyLeaderboard().size(), 25u);
    EXPECT_FALSE(exists(temp / "escaped"));

    // Submitting writes both boards back: the weekly one is cut to 25 in the database too, and the
    // text under Leaderboard gives way to a list that Ada leads.
    OpenRanking(10);
    EXPECT_EQ(Stored("WeeklyLeaderboard").size(), 25u);
    EXPECT_EQ(Stored("WeeklyLeaderboard/0/score"), 5'000'000'000);
    EXPECT_EQ(Stored("Leaderboard/0/username"), "Ada");
}

TEST_F(Ranking, ABoardThatArrivesAfterTheCloseChangesNothingButTheScoreStillCounts) {
    StartSignedIn("Ada");
    OpenRanking(120, 0);
    PopUp::CloseAllAdvancedPopUps();
    // Clearing the currency after the close shows that the score was taken earlier: 120 is stored,
    // not 0.
    CurrencyManager::i()->SetCurrency(CurrencyManager::ARCADE_SCORE, 0);
    Step(1);
    EXPECT_FALSE(HasPopUp("LeaderboardPopUp"));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Stored("WeeklyLeaderboard/0/score"), 120);
}

TEST_F(Ranking, TheLoginTakesOneSignInAtATimeAndForgetsItsLastOpening) {
    StartToMenu();
    OpenLogin();
    TapWhenReady("signInBtn");
    TapWhenReady("SignInDialog/confirmButton");  // Without a name.
    Scenes::Find<LoginPopUp>()->SignIn();
    Step(0.5);
    EXPECT_EQ(ServiceCalls("auth", "SignInWithDialog").size(), 1u);
    EXPECT_TRUE(Sees("SignInDialog"));
    // Takes away the dialog but leaves the login open without an entry in logins, so a second try
    // can still succeed.
    Back();
    Step(0.5);
    EXPECT_FALSE(Sees("SignInDialog"));
    SignInAs("Ada");
    EXPECT_THAT(logins, ElementsAre(true));

    OpenLogin();
    TapWhenReady("LoginPopUp/closeButton");
    Back();
    Step(0.5);
    EXPECT_THAT(logins, ElementsAre(true, false));

    // The answer to the sign-in of one opening arrives in the next.
    OpenLogin();
    Scenes::Find<LoginPopUp>()->SignIn();
    // Adds the third entry, false. The late answer must neither close the new opening nor add a
    // fourth.
    Scenes::Find<LoginPopUp>()->ClosePopUp();
    OpenLogin();
    Step(1);
    EXPECT_TRUE(HasPopUp("LoginPopUp"));
    EXPECT_THAT(logins, ElementsAre(true, false, false));
}

TEST_F(Ranking, WithNoDatabaseNobodyIsSignedInAndTheRankingCloses) {
    StartToMenu({"--database", "http://127.0.0.1:1"});
    OpenLogin();
    TapWhenReady("signInBtn");
    TapWhenReady("SignInDialog/nameField");
    Type("Ada");
    Tap("SignInDialog/confirmButton");
    Step(1);
    // The failed sign-in hands the button back for another try and leaves the login open. The
    // false in logins comes from the back key below.
    EXPECT_TRUE(CanTap("signInBtn"));
    EXPECT_EQ(Player().User.uid, "");
    Back();
    OpenRanking();
    EXPECT_THAT(logins, ElementsAre(false));
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(ReportedErrors(), testing::Contains(StartsWith("Fallo al cargar las clasificaciones ")));
}

TEST_F(Ranking, WithoutTheOnlineServiceBothPopUpsFail) {
    // Written before the start so that the game comes up with the link inactive. There is then no
    // ZorvanMultiplayer instance, and both pop-ups have to end without one.
    WriteAsset("Settings/ZorvanControllerSettings.json", R"({"Links": [{"zorvanName": "CloudDB", "active": false}]})");
    StartToMenu();
    ASSERT_FALSE(ZorvanMultiplayer::i());
    OpenLogin();
    TapWhenReady("signInBtn");
    Step(0.5);
    EXPECT_TRUE(CanTap("signInBtn"));
    Back();
    OpenRanking(120);
    EXPECT_THAT(logins, ElementsAre(false));
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(Look().popups, ElementsAre());
}

}  // namespace
}  // namespace zorvan
