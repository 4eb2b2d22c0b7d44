/*
 * Follows a rewarded video from a screen's request through load, show and close to the delayed
 * payment. Two offers compete for the same manager, so each case can tell who is waiting and who
 * gets paid. Load times are set around the request's time-out, and some cases stop in the short
 * gap between a finished load and its report.
 */
#include "Support/AdsTest.h"
#include "ZorvanPlugins/Ads/VideoRequest.h"

namespace zorvan {

class RewardedTest : public AdsTest {
protected:
    /// A screen that offers a video.
    struct Offer : Tracked {
        // Both callbacks are bound to this offer, so its fields show just the news meant for it.
        // Rewards are counted rather than flagged to expose a double payment.
        Offer() {
            video.OnWaiting = {this, [this](bool on) { waiting = on; }};
            video.OnReward = {this, [this] { ++paid; }};
        }

        VideoRequest video;
        bool waiting = false;
        int paid = 0;
    };

    // The text is spliced in after a comma as raw JSON members. It must hold at least one member
    // and no trailing comma.
    void PatchUnit(const std::string& members) {
        PatchAsset(
            "Settings/AdSettings.json",
            R"({"RewardedConfigs": [{"Alias": "default", "AdUnitID_Android": "house-video", )" + members + "}]}");
    }

    // A video closed after 4.5 s does not pay, one closed after 5.1 s does. The further 0.6 s
    // covers the delay between the close and the payment.
    void WatchToTheEnd() {
        Watch("RewardedAd", 5.1);
        Step(0.6);
    }

    Offer offer, other;
};

TEST_F(RewardedTest, OnlyAVideoWatchedToTheEndPaysAndOnlyTheScreenThatAsked) {
    StartAds();
    ASSERT_TRUE(offer.video.Start());
    EXPECT_FALSE(offer.video.Start());
    EXPECT_TRUE(offer.waiting);
    Watch("RewardedAd", 4.5);
    EXPECT_FALSE(offer.waiting);

    // Asked so soon that the end of the first video is still being reported.
    ASSERT_TRUE(other.video.Start());
    Watch("RewardedAd", 5.1);
    // Between close and payment the reward is due but not yet handed over, so a screen can tell
    // this state from a video that was broken off.
    EXPECT_TRUE(other.video.IsRewardDue());
    EXPECT_EQ(other.paid, 0);
    Step(0.5);
    EXPECT_EQ(std::pair(offer.paid, other.paid), std::pair(0, 1));
    EXPECT_FALSE(other.video.IsRunning());
}

TEST_F(RewardedTest, AScreenThatAsksDuringTheLoadTakesTheVideoOver) {
    StartAds(0, "2");
    offer.video.Start();
    Step(1);
    other.video.Start();
    // The first screen stops waiting as soon as the second asks, a second before the shared load
    // ends.
    EXPECT_FALSE(offer.waiting);
    WatchToTheEnd();
    EXPECT_EQ(std::pair(offer.paid, other.paid), std::pair(0, 1));
}

TEST_F(RewardedTest, ACancelledRequestKeepsItsVideoOffTheScreen) {
    StartAds(0, "1");
    offer.video.Start();
    offer.video.Cancel();
    // The load goes on after the cancel and ends at one second. Its video is kept as loaded and
    // does not open.
    Step(1.5);
    EXPECT_FALSE(offer.waiting);
    EXPECT_TRUE(AdManager::Rewarded_isLoaded());
}

TEST_F(RewardedTest, ASlowLoadTimesOutAndItsVideoServesTheNextRequest) {
    StartAds(0, "9");
    offer.video.Start();
    // The request gives up between 7.9 and 8.1 s. The load ends at 9 s, and at 9.6 its video must
    // still be off the screen, ready for the second request.
    Step(7.9);
    EXPECT_TRUE(offer.waiting);
    Step(0.2);
    EXPECT_FALSE(offer.waiting);
    Step(1.5);
    EXPECT_FALSE(Sees("RewardedAd"));
    offer.video.Start();
    WatchToTheEnd();
    EXPECT_EQ(offer.paid, 1);
}

TEST_F(RewardedTest, AFailedLoadEndsTheRequestAndShowsNothingLater) {
    StartAds(0, "fail");
    // A show without a loaded video must leave no pending wish behind. The later manual load
    // proves it: its video stays loaded instead of opening.
    AdManager::Rewarded_Show();
    offer.video.Start();
    Step(0.5);
    EXPECT_FALSE(offer.waiting);
    Do("ads 0");
    AdManager::Rewarded_LoadAd(false);
    Step(0.5);
    EXPECT_TRUE(AdManager::Rewarded_isLoaded());
}

TEST_F(RewardedTest, WithoutANetworkThePlayerIsTold) {
    StartAds(0, "0", {"--offline"});
    EXPECT_FALSE(offer.video.Start());
    EXPECT_EQ(AdManager::Rewarded_Check(false), AdVideoBehaviourResponse::None);
    Step(0.5);
    EXPECT_TRUE(SeesText("No internet"));
    EXPECT_FALSE(offer.waiting);
}

TEST_F(RewardedTest, AUnitThatStartedWithAdsOffRefusesAndPaysOnceTheyAreOn) {
    PatchUnit(R"("Behaviour": {"Kind": "Rewarded"})");
    StartPlayer(0, "0");
    // The module starts while ads are off, so the unit has to recover when they are switched on
    // later.
    SwitchAds(false);
    WaitForModule("Ads");
    offer.video.Start();
    EXPECT_FALSE(offer.waiting || offer.video.IsRunning());
    SwitchAds(true);
    offer.video.Start();
    WatchToTheEnd();
    EXPECT_EQ(offer.paid, 1);
}

TEST_F(RewardedTest, ARequestThatFindsTheVideoJustReadyShowsOneAndLeavesTheFlowFree) {
    StartAds();
    offer.video.Start();
    // Advances frame by frame to stop in the gap where the video is loaded but the manager still
    // counts as loading. A larger step would jump over it.
    for (int frame = 0; frame < 60 && !AdManager::Rewarded_isLoaded(); ++frame) Frames();
    ASSERT_TRUE(AdManager::Rewarded_isLoading()) << "the news of the load is still on its way";
    other.video.Start();
    AdManager::Rewarded_LoadAd(false);
    Step(1);
    ASSERT_TRUE(AdManager::Rewarded_isLoaded());
    AdManager::Rewarded_Check(false);
    EXPECT_EQ(UnitsOf("Show").size(), 1u) << "a request while the video is open does nothing";
    Watch("RewardedAd");

    // A fresh request that pays shows that the overlapping calls left no loading or showing state
    // behind.
    offer.video.Start();
    WatchToTheEnd();
    EXPECT_EQ(offer.paid, 1);
}

TEST_F(RewardedTest, ATimeOutThatFindsTheVideoJustReadyShowsIt) {
    // Time-out and load both last one second and so fall together. Preloading is off to let the
    // load begin at the call below, next to the request. Exactly one show must come of the tie.
    PatchUnit(R"("Behaviour": {"Kind": "Rewarded", "PreLoadAtSplash": false, "Rewarded_Timeout": 1})");
    StartAds(0, "1");
    AdManager::Rewarded_LoadAd(false);
    offer.video.Start();
    WatchToTheEnd();
    EXPECT_EQ(offer.paid, 1);
    EXPECT_EQ(UnitsOf("Show").size(), 1u);
}

}  // namespace zorvan
