/*
 * Runs the interstitial flow from the paced checks through loading and showing to the closed and
 * failed events, with load times chosen to fall just inside or outside each wait. The second
 * argument of StartAds sets how the loads behave: a number of seconds, a failure or no answer at
 * all. Most cases then step the clock to either side of a deadline and compare the two event
 * counters. The level count of the profile decides which unit is used and whether a check counts.
 */
#include "Support/AdsTest.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video_Interstitial.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/LoadingScreenManager.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Voltrim/ZorvanController.h"

namespace zorvan {

class InterstitialTest : public AdsTest {
protected:
    using enum AdVideoBehaviourResponse;

    /// With the shipped pace, every fourth check shows.
    static void CheckUntilShow() {
        // A failed ASSERT leaves just this helper, so the calling test goes on after a wrong
        // response.
        for (const auto expected : {None, None, Preload, Show})
            ASSERT_EQ(AdManager::Interstitial_Check(false), expected);
    }

    /// Opens, behind the loading screen, a scene that asks for its ad as it starts. Returns once it has asked.
    void EnterSceneThatChecks() {
        Step(3);
        Scenes::Register("Checking", [](SceneObject& scene) { scene.AddChild("Level").Add<Checker>(); });
        GameFlow::i()->ChangeSceneWithLoadingScreen(std::string("Checking"));
        WaitForScene("Checking");
    }

    static bool GameHasStarted() { return std::ranges::count(ZorvanController::ZorvansReady, "GameFlow: Start Game"); }

    // Runs the four checks inside OnStart, so the Show response falls while the loading screen is
    // still up.
    struct Checker : Component {
        void OnStart() override { CheckUntilShow(); }
    };

    // These are references to live counters, bound before a test starts the ads. Failures during
    // the start are therefore counted too, and tests with failing loads compare against a value
    // taken beforehand.
    const int& closed = Count(AdManager::OnInterstitialClosed);
    const int& failed = Count(AdManager::OnInterstitialFailedToLoad);
};

TEST_F(InterstitialTest, TheLevelsPlayedPickTheUnitAndEachCloseIsRelayedOnce) {
    StartAds(7);
    Step(0.5);
    // Five checks are one more than CheckUntilShow needs, so seven levels are below the threshold
    // and not merely early in the pace.
    for (int check = 0; check < 5; ++check) EXPECT_EQ(AdManager::Interstitial_Check(false), None);
    for (const int played : {8, 16}) {
        GameFlow::CurrentProfile()->LevelHistory.resize(played);
        SwitchAds(false);
        // A check made while ads are off must not advance the pace. If it did, the four checks
        // below would reach Show one step early.
        EXPECT_EQ(AdManager::Interstitial_Check(false), None);
        SwitchAds(true);
        CheckUntilShow();
        Watch("InterstitialAd");
    }
    EXPECT_THAT(UnitsOf("Show"), testing::ElementsAre("house-static-interstitial", "house-video-interstitial"));
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(failed, 0);
}

TEST_F(InterstitialTest, PacedUnitsAreRelayedAndPreloadedAheadWhereverTheyAreListed) {
    // The video unit is listed before the static one here, so a choice made by list position would
    // load the wrong unit.
    PatchAsset("Settings/AdSettings.json", R"({"RewardedConfigs": [], "InterstitialConfigs": [
        {"Alias": "VideoInterstitial", "AdUnitID_Android": "house-video"},
        {"Alias": "StaticInterstitial", "AdUnitID_Android": "house-static"}]})");
    StartAds(5);
    AdManager::Interstitial_Check(false);
    EXPECT_THAT(UnitsOf("Load"), testing::IsEmpty());
    // Five levels load nothing, while six already load the static unit, ahead of the eight at
    // which the test above first shows it.
    GameFlow::CurrentProfile()->LevelHistory.resize(6);
    AdManager::Interstitial_Check(false);
    EXPECT_THAT(UnitsOf("Load"), testing::ElementsAre("house-static"));

    // The unit is shown directly and then through the manager, and both closes must arrive at the
    // same counter.
    AdManager::GetInterstitial("StaticInterstitial")->Show();
    Watch("InterstitialAd");
    AdManager::Interstitial_LoadAd(true);
    Watch("InterstitialAd");
    EXPECT_EQ(closed, 2);
}

TEST_F(InterstitialTest, AnOpenAdStopsGameTimeSurvivesAPreloadAndClosesOnTheBackKey) {
    StartAds(8);
    Step(0.5);
    CheckUntilShow();
    const double openedAt = Time::Game();
    // The preload starts while an ad is open. It must leave that ad on the screen and still be
    // ready after the close, as the last line checks.
    EXPECT_EQ(AdManager::Interstitial_LoadAd(false), LoadAdResponse::Started);
    Step(1);
    EXPECT_TRUE(Sees("InterstitialAd"));
    EXPECT_EQ(Time::Game(), openedAt);
    Back();
    Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_GT(Time::Game(), openedAt);
    EXPECT_TRUE(AdManager::Interstitial_isLoaded());
}

TEST_F(InterstitialTest, ALoadInFlightIsKeptAndShown) {
    StartAds(8, "2");
    // The load takes two seconds and is still running when Show is answered. The check must join
    // it, so a single Load call is recorded for the unit.
    CheckUntilShow();
    Watch("InterstitialAd", 6);
    EXPECT_EQ(std::ranges::count(UnitsOf("Load"), "house-static-interstitial"), 1);
    EXPECT_EQ(std::pair(closed, failed), std::pair(1, 0));
}

TEST_F(InterstitialTest, ALateAdFailsAfterFiveSecondsAndWaitsForTheNextCheck) {
    StartAds(8, "6");
    CheckUntilShow();
    // At 4.9 s the wait is still on. At 6.4 s it has failed at 5 and the ad has arrived at 6, too
    // late to be shown. The next round of checks finds it loaded and shows it within a frame.
    Step(4.9);
    EXPECT_EQ(failed, 0);
    Step(1.5);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(Sees("InterstitialAd"));
    CheckUntilShow();
    Frames();
    EXPECT_TRUE(Sees("InterstitialAd"));
}

TEST_F(InterstitialTest, AFailedLoadEndsTheWaitOnce) {
    PatchAsset("Settings/AdSettings.json", R"({"Preload_time": 60})");
    StartAds(8, "fail");
    Step(0.5);
    const int before = failed;
    CheckUntilShow();
    Step(0.5);
    EXPECT_EQ(failed, before + 1);
    // This runs past the five-second limit as well, which must not report the same wait a second
    // time.
    Step(5);
    EXPECT_EQ(failed, before + 1);
}

TEST_F(InterstitialTest, APreloadThatFailsMeanwhileDoesNotEndACheck) {
    StartAds(16, "fail");
    Step(0.5);
    const int before = failed;
    // The load that the check waits for takes one second, and loads begun after the switch to
    // failing end in an error. Steps of 0.6 s lie on both sides of that second: nothing at 0.6,
    // the ad at 1.2. The failed preloads in between must not add to the counter.
    Do("ads 1");
    CheckUntilShow();
    Do("ads fail");
    for (const bool onScreen : {false, true}) {
        ASSERT_EQ(AdManager::Interstitial_LoadAd(false), LoadAdResponse::Started);
        Step(0.6);
        EXPECT_EQ(Sees("InterstitialAd"), onScreen);
    }
    Watch("InterstitialAd");
    EXPECT_EQ(std::pair(closed, failed), std::pair(1, before));
}

TEST_F(InterstitialTest, TheLoadingScreenWaitsForAnAdThatComesInTime) {
    // Three seconds pass before the scene change and one after it, so a load of 5.5 s is still
    // under way when the waiting flag is read.
    StartAds(8, "5.5");
    EnterSceneThatChecks();
    Step(1);
    EXPECT_TRUE(LoadingScreenManager::WaitingOthers);
    Watch("InterstitialAd");
    EXPECT_FALSE(LoadingScreenManager::WaitingOthers);
    EXPECT_EQ(std::pair(closed, failed), std::pair(1, 0));
}

TEST_F(InterstitialTest, TheWaitEndsWithTheLoadingScreens) {
    StartAds(8, "7.5");
    EnterSceneThatChecks();
    // The wait fails between 2.8 and 3.2 s after the scene asked, sooner than the five seconds
    // allowed elsewhere. The ad finishes loading later and stays loaded without being shown.
    Step(2.8);
    EXPECT_EQ(failed, 0);
    Step(0.4);
    EXPECT_EQ(failed, 1);
    Step(3);
    EXPECT_TRUE(AdManager::Interstitial_isLoaded());
    EXPECT_THAT(UnitsOf("Show"), testing::IsEmpty());
    EXPECT_EQ(failed, 1);
}

TEST_F(InterstitialTest, AReturningPlayerSeesOneAtTheStart) {
    StartAds(20, "1");
    // The load needs one second, so at 0.9 the game is still held back. It starts once the ad has
    // come up and been closed.
    Step(0.9);
    EXPECT_FALSE(GameHasStarted());
    Watch("InterstitialAd", 0.2);
    EXPECT_TRUE(GameHasStarted());
    EXPECT_THAT(UnitsOf("Show"), testing::ElementsAre("house-initial-interstitial"));
}

TEST_F(InterstitialTest, TheStartWaitsFiveSecondsAtMost) {
    StartAds(20, "never");
    Step(4.9);
    EXPECT_FALSE(GameHasStarted());
    Step(0.6);
    EXPECT_TRUE(GameHasStarted());
}

TEST_F(InterstitialTest, TheStartDoesNotWaitWhileAdsAreOff) {
    StartPlayer(20, "never");
    // Ads must be off before the Ads module is ready, hence StartPlayer and a separate wait in
    // place of StartAds. Half a second then suffices, although the load would not end.
    SwitchAds(false);
    WaitForModule("Ads");
    Step(0.5);
    EXPECT_TRUE(GameHasStarted());
}

}  // namespace zorvan
