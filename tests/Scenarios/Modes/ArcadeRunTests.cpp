/*
 * Plays arcade runs from the menu and checks their score, lives, clock, ads and what stays stored.
 * A run goes from a countdown with the cards down, through a preview with all of them up, to the
 * play against the clock. OpenMenu comes first, then any change of the settings, then StartRun;
 * after a win, AwaitLevel has to see the next board dealt before cards are touched again. Score
 * and lives are read from currency balances, the clock from the screen.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "Game/Controllers/GameController.h"
#include "Support/Diary.h"
#include "Support/PlayerTest.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/Events/RewardEvents.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfig_Profile.h"

namespace zorvan {
namespace {

class ArcadeRuns : public PlayerTest {
public:
    static int Score() { return CurrencyManager::Balance(CurrencyManager::ARCADE_SCORE); }
    static int Lives() { return CurrencyManager::Balance(CurrencyManager::ARCADE_COINS); }
    // A reference into the live settings, so an assignment reaches the running game. Tests make it
    // after OpenMenu and before the level it is meant for.
    static Arcade_RCSettings& Tuning() { return Remote().RC_ArcadeSettings; }
    std::string Clock() { return TextOf("Budget/Value"); }
    // The run may lie in the session file or in its temporary one, and either counts as stored.
    bool StoresARun() const { return HasSave("SessionFile.dat") || HasSave("temp_SessionFile.dat"); }

    void OpenMenu(const Arguments& arguments = {}, std::string_view profile = R"({"CookiesSeen": true})") {
        StoreProfile({}, profile);
        StartToMenu(arguments);
    }
    /// From the menu to the first number of the countdown.
    void StartRun() {
        TapWhenReady("arcadeButton");
        PassTutorial();
    }
    void PassTutorial() {
        Arrive("ArcadeGame");
        TapWhenReady("acceptBtn");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(StepUntil([&] { return !Sees("acceptBtn"); }));
        Step(0.6);
    }
    void AwaitPreview() {
        // Twelve is the whole board of six pairs. Matched cards stay up and are counted too, so
        // this also works once pairs have been found.
        ASSERT_TRUE(StepUntil([&] { return CountFaceUp() == 12; }));
    }
    void AwaitPlay() {
        // The preview has to be seen first: during the countdown fewer than twelve cards are up as
        // well, and the wait below would end at once.
        AwaitPreview();
        ASSERT_TRUE(StepUntil([&] { return CountFaceUp() < 12; }));
        Step(0.1);
    }
    void AwaitLevel(int level) {
        // The number alone is not enough, since a replayed level keeps it. The result must be open
        // again too.
        const auto dealt = [&] { return Playing().Parameters.ID == level && !GameController::IsResultDecided(); };
        ASSERT_TRUE(StepUntil(dealt));
    }
    void WinAndGoOn() {
        ClearBoard();
        TapWhenReady("ArcadeWinPopUp/continueBtn");
    }
    void LetTimeRunOut() {
        // A level's clock may run for most of a minute, hence the longer limit. The second after
        // it lets the pop-up settle for callers that tap its buttons straight away.
        ASSERT_TRUE(StepUntil([&] { return HasPopUp("ArcadeLosePopUp"); }, 60));
        Step(1);
    }
    /// A run of one pair, ended by the player.
    void PlayShortRun() {
        // Only shortens the clock, since a level still gets a few seconds of its own. The one pair
        // is worth 10 points.
        Tuning().INITIAL_TIME = 0;
        StartRun();
        MatchPair();
        LetTimeRunOut();
        Tap("ArcadeLosePopUp/endGameBtn");
    }
};

TEST_F(ArcadeRuns, ARunCostsALifeScoresAndGoesFromLevelToLevel) {
    // Offline, the end of a run leads straight to the menu, without the login or the leaderboard.
    OpenMenu({"--offline"});
    StartRun();
    EXPECT_EQ(Lives(), 4);
    EXPECT_TRUE(SeesText("Level 1"));
    EXPECT_EQ(CountFaceUp(), 0);
    AwaitPreview();
    // The clock must stand at its full 42 seconds through the preview and start only when the
    // cards turn down.
    Step(2.5);
    EXPECT_EQ(CountFaceUp(), 12);
    EXPECT_EQ(Clock(), "00:42");
    AwaitPlay();
    EXPECT_EQ(Clock(), "00:41");

    MatchPair();
    MatchPair();
    EXPECT_EQ(Score(), 20);
    const Categories category = Playing().Parameters.Category;
    ClearBoard();
    // Takes the seconds out of "00:35", which is enough as the level has less than a minute.
    const int secondsLeft = std::stoi(Clock().substr(3));
    WaitForPopUp("ArcadeWinPopUp");
    // Six pairs give 60 points and each second left gives 10 more: 35 seconds left would make 410,
    // and (410 - 60) / 10 is 35 again.
    EXPECT_EQ((Score() - 60) / 10, secondsLeft);
    const int score = Score();

    TapWhenReady("ArcadeWinPopUp/continueBtn");
    AwaitLevel(2);
    Step(1);
    EXPECT_TRUE(SeesText("Level 2"));
    EXPECT_FALSE(Sees("acceptBtn"));
    EXPECT_EQ(Clock(), "00:39");
    EXPECT_NE(Playing().Parameters.Category, category);
    EXPECT_EQ(Score(), score);

    LetTimeRunOut();
    EXPECT_EQ(TextOf("ArcadeLosePopUp/scoreText"), std::to_string(score));
    Tap("ArcadeLosePopUp/endGameBtn");
    Arrive("Menu");
    EXPECT_EQ(Lives(), 4);
    // An arcade run leaves no trace in the history or the statistics of the normal levels.
    EXPECT_THAT(Player().LevelHistory, testing::IsEmpty());
    EXPECT_THAT(Player().Stadistics.stadistics, testing::IsEmpty());
}

TEST_F(ArcadeRuns, TheOneContinueReplaysTheLevelAndANewRunBringsItBack) {
    OpenMenu();
    Diary offers;
    GEvent_RewardedOptionGaveToPlayer::RegisterListener(&offers, [&](auto& offer) { offers.Write(offer.origin); });
    Tuning().INITIAL_TIME = 0;
    StartRun();
    WinAndGoOn();
    AwaitLevel(2);
    const int score = Score();
    const Categories category = Playing().Parameters.Category;
    MatchPair();
    LetTimeRunOut();
    EXPECT_EQ(Score(), score + 10);

    Tap("ArcadeLosePopUp/continueBtn");
    WatchVideo();
    AwaitLevel(2);
    // The 10 points of the lost attempt are taken back, and all six pairs are dealt again.
    EXPECT_EQ(Score(), score);
    EXPECT_EQ(Playing().Parameters.Category, category);
    EXPECT_EQ(Playing().CardsData.size(), 6u);
    EXPECT_EQ(Clock(), "00:06");
    WinAndGoOn();
    AwaitLevel(3);
    LetTimeRunOut();
    EXPECT_FALSE(Sees("ArcadeLosePopUp/continueBtn"));
    EXPECT_EQ(offers.Take(), "ArcadeLosePopUp") << "only the first loss";

    Tap("ArcadeLosePopUp/restartBtn");
    AwaitLevel(1);
    PassTutorial();
    // The first run took one of five lives and the restart takes another.
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(Score(), 0);
    LetTimeRunOut();
    EXPECT_TRUE(CanTap("ArcadeLosePopUp/continueBtn"));
}

TEST_F(ArcadeRuns, APairStaysUpThroughThePreviewAndHintsAndScoresOnce) {
    OpenMenu();
    CurrencyManager::i()->SetCurrency(CurrencyManager::HINT, 1);
    StartRun();
    MatchPair();
    // A single card turned up during the countdown must not stay up after the preview, unlike the
    // matched pair.
    Tap(CardsFaceDown().front());
    AwaitPlay();
    EXPECT_EQ(CountFaceUp(), 2);

    Tap("hintBtn");
    // The hint shows the whole board once more, so the same wait for twelve cards up and then
    // fewer applies.
    AwaitPlay();
    for (const ScreenView::Item& item : Cards()) {
        if (item.card->up) Tap(item);
    }
    EXPECT_EQ(CountFaceUp(), 2);
    EXPECT_EQ(Score(), 10);
    MatchPair();
    EXPECT_EQ(Score(), 20);
}

TEST_F(ArcadeRuns, AMissCostsTimeAndCanEndTheLevelBeforeItsPreview) {
    OpenMenu();
    // Two misses cost 60 seconds of the 42 there are, so the clock must stop at zero rather than
    // go below it.
    Tuning().FAIL_LOSE_TIME = 30;
    StartRun();
    MissPair();
    EXPECT_EQ(Clock(), "00:12");
    MissPair();
    EXPECT_EQ(Clock(), "00:00");
    Back();
    // Long enough for the preview to have come, had the loss not called it off. The back key must
    // not have opened a pop-up either.
    for (int second = 0; second < 8; ++second) {
        Step(1);
        EXPECT_EQ(CountFaceUp(), 0);
        EXPECT_THAT(Look().popups, testing::ElementsAre("ArcadeLosePopUp"));
    }
}

TEST_F(ArcadeRuns, ScoreAndBonusSaturate) {
    OpenMenu();
    // Two pairs at this worth already exceed the largest int, so the score has to stop there
    // instead of wrapping round.
    Tuning().CARD_AMOUNT = Tuning().TIME_LEFT_MULTIPLIER = 2'000'000'000;
    StartRun();
    WinAndGoOn();
    AwaitLevel(2);
    EXPECT_EQ(Score(), std::numeric_limits<int>::max());
}

TEST_F(ArcadeRuns, TheInterstitialLevelWaitsOnlyForAnAdThatCanShow) {
    OpenMenu();
    int& interstitialLevel = Remote().RC_AdsSettings.ARCADE_INTERSTITIAL_LEVEL = 1;
    StartRun();
    WinAndGoOn();
    ASSERT_TRUE(StepUntil([&] { return Sees("InterstitialAd"); }));
    // Given while the first ad is still open, so that no other is loaded when the next one falls
    // due.
    Do("ads never");
    Step(2);
    EXPECT_EQ(Playing().Parameters.ID, 1);
    // Makes an ad due after level 2 as well. With none loaded, level 3 must follow without a wait.
    interstitialLevel = 2;
    Tap("InterstitialAd/closeButton");
    AwaitLevel(2);

    ASSERT_FALSE(AdManager::Interstitial_isLoaded());
    WinAndGoOn();
    AwaitLevel(3);
}

TEST_F(ArcadeRuns, WithAdsOffALoadedInterstitialHoldsNothingUp) {
    OpenMenu();
    Remote().RC_AdsSettings.ARCADE_INTERSTITIAL_LEVEL = 1;
    StartRun();
    // An ad must be ready, or its absence after the win would prove nothing about the player's
    // setting. The value false is the one that turns ads off.
    ASSERT_TRUE(AdManager::Interstitial_isLoaded());
    Player().Settings.NoAdsConfig = false;
    WinAndGoOn();
    AwaitLevel(2);
}

TEST_F(ArcadeRuns, QuittingShowsAnInterstitialFromTheThirdLevelOn) {
    OpenMenu();
    for (const int lastLevel : {2, 3}) {
        StartRun();
        for (int level = 2; level <= lastLevel; ++level) {
            WinAndGoOn();
            AwaitLevel(level);
        }
        AwaitPreview();
        Back();
        TapWhenReady("QuitPopUp/exitBtn");
        // After level 2 the wait has to run out without an ad, after level 3 it has to find one.
        EXPECT_EQ(StepUntil([&] { return Sees("InterstitialAd"); }, 2), lastLevel == 3);
        if (lastLevel == 3) TapWhenReady("InterstitialAd/closeButton");
        Arrive("Menu");
    }
}

TEST_F(ArcadeRuns, OnlineARunEndsAtTheLoginOrTheLeaderboard) {
    OpenMenu();
    PlayShortRun();
    TapWhenReady("LoginPopUp/closeButton");
    Arrive("Menu");

    // The first round signs in after its run. The second is still signed in and must reach the
    // leaderboard without the login.
    for (const bool signedIn : {false, true}) {
        PlayShortRun();
        if (!signedIn) {
            TapWhenReady("LoginPopUp/signInBtn");
            ASSERT_TRUE(StepUntil([&] { return Sees("SignInDialog/nameField"); }));
            Type("Ada");
            TapWhenReady("SignInDialog/confirmButton");
        }
        WaitForPopUp("LeaderboardPopUp");
        EXPECT_FALSE(StoresARun());
        ASSERT_TRUE(StepUntil([&] { return SeesText("Ada"); }));
        const auto isScore = [](const ScreenView::Item& item) { return item.text == "10"; };
        EXPECT_TRUE(std::ranges::any_of(ItemsIn("LeaderboardPopUp"), isScore));
        TapWhenReady("LeaderboardPopUp/closeButton");
        Arrive("Menu");
    }
}

TEST_F(ArcadeRuns, AnEndedRunIsStoredNoMoreWhileTheLoginIsOpen) {
    OpenMenu();
    PlayShortRun();
    WaitForPopUp("LoginPopUp");
    EXPECT_FALSE(StoresARun()) << "for a kill now";
    // Quitting could write the run once more, so the files are looked at again afterwards.
    Quit();
    EXPECT_FALSE(StoresARun()) << "for a quit";
}

TEST_F(ArcadeRuns, LivesComeBackForAVideoAndWithTime) {
    OpenMenu();
    Tuning().INITIAL_TIME = 0;
    StartRun();
    // Taken away during the run, so that the restart finds no life and has to offer the video.
    CurrencyManager::i()->SetCurrency(CurrencyManager::ARCADE_COINS, 0);
    LetTimeRunOut();
    Tap("ArcadeLosePopUp/restartBtn");
    TapWhenReady("ArcadeNoCoinsPopUp/watchAdBtn");
    WatchVideo();
    WaitForPopUp("ArcadeLosePopUp");
    EXPECT_EQ(Lives(), 1);

    TapWhenReady("ArcadeLosePopUp/restartBtn");
    AwaitLevel(1);
    PassTutorial();
    EXPECT_EQ(Lives(), 0);
    Back();
    TapWhenReady("QuitPopUp/exitBtn");
    Arrive("Menu");
    // At half an hour a life, 61 minutes bring back two.
    JumpClock(61 * 60);
    Step(1);
    EXPECT_EQ(Lives(), 2);
    EXPECT_EQ(TextOf("arcadeButton/totalCoinsText"), "2");
}

}  // namespace
}  // namespace zorvan
