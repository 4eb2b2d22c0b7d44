/*
 * Tests how ad units are made from the settings, when they load, retry and show, and whom their
 * events reach. A test patches the settings before it starts the ads, then moves time on in steps
 * that fall just before or after an expected moment. Results are read from the calls made to the
 * ad service, from listeners and from the screen.
 */
#include <thread>

#include <nlohmann/json.hpp>

#include "Support/AdsTest.h"
#include "ZorvanPlugins/Ads/AdSettings.h"
#include "ZorvanPlugins/Ads/Behaviours/Ad_Video_Behaviour.h"
#include "ZorvanPlugins/Ads/Testing/TestAds.h"
#include "ZorvanPlugins/Ads/Units/Ad_Banner.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video_Interstitial.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video_Rewarded.h"
#include "ZorvanPlugins/Events/AdEvents.h"
#include "ZorvanPlugins/Events/FlowEvents.h"

namespace zorvan {

using AdManagerTest = AdsTest;
using testing::HasSubstr;

TEST_F(AdManagerTest, SkipsUnitsWithAForeignIdOrARepeatedAlias) {
    PatchAsset("Settings/AdSettings.json", R"({"BannerConfigs": [
        {"Alias": "first", "AdUnitID_Android": "x-house-1"},
        {"Alias": "second", "AdUnitID_Android": "house-2"},
        {"Alias": "second", "AdUnitID_Android": "house-3"}]})");
    StartAds();
    // The manager's own banner calls act on the alias "default", which none of these entries has.
    EXPECT_EQ(AdManager::Banner_LoadAd(true), LoadAdResponse::Error) << "the second does not become the default";
    EXPECT_EQ(AdManager::GetBanner("first"), nullptr);
    // Showing a banner that has not loaded starts its load. The id house-2 proves that the first
    // entry with a repeated alias is the one kept.
    AdManager::GetBanner("second")->Show();
    EXPECT_EQ(UnitsOf("Load").back(), "house-2");
    Step(0.1);
    const std::string reports = Json(ServiceCalls("crash")).dump();
    EXPECT_THAT(reports, HasSubstr("AdUnitID for Banner Alias: first is NOT CORRECT! it has to start with 'house-'."));
    EXPECT_THAT(reports, HasSubstr("Repeated Banner Alias: second"));
}

TEST_F(AdManagerTest, EverythingTheServiceReportsArrivesOnTheMainThread) {
    std::vector<std::thread::id> threads;
    // Notes the thread of each event. The three listeners should fire once each, so the final
    // comparison checks their number as well as their thread.
    const auto note = [&threads] { threads.push_back(std::this_thread::get_id()); };
    GEvent_Ads_AfterSplash::RegisterListener(this, note);
    StartAds();
    AdManager::GetBanner("default")->_internalAdIsNotLoading.Add(this, note);
    AdManager::OnBannerLoaded.Add(this, note);
    AdManager::Banner_Show();
    Step(0.5);
    EXPECT_EQ(threads, std::vector(3, std::this_thread::get_id()));
}

TEST_F(AdManagerTest, TheBannerLoadsOnceAndStaysHiddenWhenHiddenDuringItsLoad) {
    StartAds();
    AdManager::Banner_Show();
    // Comes before any time has passed, so the load is still under way. When it ends, the banner
    // must not appear.
    AdManager::Banner_Hide();
    Step(0.5);
    EXPECT_FALSE(Sees("BannerAd"));
    EXPECT_FALSE(AdManager::Banner_Shown());

    SwitchAds(false);
    // With ads switched off, showing has no effect, even for a banner that has already loaded.
    AdManager::Banner_Show();
    EXPECT_FALSE(AdManager::Banner_Shown());
    SwitchAds(true);
    AdManager::Banner_Show();
    Frames();
    EXPECT_EQ(TextOf("BannerAd/AdMark"), "Ad");
    // The banner was asked to show three times, yet its one load serves them all.
    EXPECT_EQ(std::ranges::count(UnitsOf("Load"), "house-banner"), 1);
}

TEST_F(AdManagerTest, FailedPreloadsAreTriedAgainEveryPeriodAndAHalf) {
    StartAds(0, "fail");
    // The first loads have failed by now, and later ones may succeed. The two looks at 4.4 and 4.7
    // seconds close in on the moment of the retry.
    Do("ads 0");
    Step(4.4);
    EXPECT_FALSE(AdManager::Rewarded_isLoaded());
    Step(0.3);
    EXPECT_TRUE(AdManager::Rewarded_isLoaded());
    EXPECT_TRUE(AdManager::Interstitial_isLoaded());
}

TEST_F(AdManagerTest, ABehaviourCanPreloadForItsScenesAloneAndAskForATimeOut) {
    // The scene is listed twice on purpose: entering it must still start a single load.
    PatchAsset("Settings/AdSettings.json", R"({"RewardedConfigs": [], "InterstitialConfigs": [
        {"AdUnitID_Android": "house-1", "Behaviour": {"Kind": "Interstitial", "name": "Mine", "PreLoadAtSplash": false,
         "CoroutineLoader": false, "SceneToLoadAt": ["Game", "Game"]}}]})");
    StartAds();
    // Long enough for a preload or a retry to show up, if the behaviour wrongly asked for one.
    Step(5);
    EXPECT_THAT(UnitsOf("Load"), testing::Not(testing::Contains("house-1")));
    // The event alone stands for the change of scene, and the load is expected at once, without a
    // frame between.
    GEvent_GF_SceneChange{.sceneName = "Game"}.FireEvent();
    EXPECT_THAT(UnitsOf("Load"), testing::Contains("house-1").Times(1));

    std::vector<std::string> askers;
    GEvent_Ad_TimeOutEnd::RegisterListener(this, [&](auto& end) { askers.push_back(end.whoAskedForTimeout->name); });
    // The entry names no alias, so its unit goes by "New Alias".
    Ad_Video_Behaviour* behaviour = AdManager::GetInterstitial("New Alias")->myBehaviour.get();
    GEvent_Ad_TimeOutStart{.TimeToWait = 1, .whoAskedForTimeout = behaviour}.FireEvent();
    // The wait is 1 second, so nothing may be heard at 0.9, and at 1.1 the end must name the
    // behaviour that asked.
    Step(0.9);
    EXPECT_THAT(askers, testing::IsEmpty());
    Step(0.2);
    EXPECT_THAT(askers, testing::ElementsAre("Mine"));
}

TEST_F(AdManagerTest, OnlyTheRewardedUnitThatLoadedTellsItsReceiver) {
    // Writes all callbacks into one string, so a single comparison checks their order and that
    // none came twice. The closing is expected last and so adds no space.
    struct Receiver : IRecieveRewardedCallbacks {
        using AdEvent = platform::AdEvent;
        void RewardedLoaded(const AdEvent&) override { heard += "loaded "; }
        void RewardedFailedToLoad(const AdEvent&) override { heard += "failed "; }
        void RewardedOpening(const AdEvent&) override { heard += "opening "; }
        void RewardedStarted(const AdEvent&) override { heard += "started "; }
        void RewardedClosed(const AdEvent&) override { heard += "closed"; }
        void RewardedCompleted(const AdEvent& event) override { heard += event.reward.type + " "; }
        void RewardedLeavingApp(const AdEvent&) override { heard += "leaving "; }
        std::string heard;
    } receiver;
    PatchAsset("Settings/AdSettings.json",
               R"({"RewardedConfigs": [{"Alias": "default", "AdUnitID_Android": "house-1"}]})");
    StartAds();
    // A reference, so it still follows the count when it is compared at the end.
    const int& paidByDefault = Count(AdManager::OnRewardedCompleted);
    // Made by hand beside the manager's default unit, so that two units wait for rewarded ads at
    // the same time.
    Ad_Video_Rewarded unit;
    const auto enqueue = [](std::function<void()> act) { AdManager::Enqueue(std::move(act)); };
    unit.Initialize({}, std::make_shared<platform::AdRequest>(), nullptr, enqueue, &receiver);
    EXPECT_EQ(unit.LoadAd(false), LoadAdResponse::Started);
    // The default unit is already busy with its own load, which is what makes the two compete.
    EXPECT_EQ(AdManager::Rewarded_LoadAd(false), LoadAdResponse::Loading);
    // The manager is asked to show, but the ad belongs to the unit made by hand, which loaded it.
    // Its receiver hears everything, and the default unit reports no reward.
    AdManager::Rewarded_Show();
    Watch("RewardedAd", 5.1);
    EXPECT_EQ(receiver.heard, "loaded opening started reward closed");
    EXPECT_EQ(paidByDefault, 0);
}

TEST_F(AdManagerTest, TheTestScreenDrivesTheUnitsAndShowsTheNewestLineFirst) {
    StartAds();
    Step(3);
    Scenes::Load(AdTesterMenuButton::SceneName);
    TapWhenReady("Banner_LoadAd_Button");
    ASSERT_TRUE(StepUntil([&] { return TextOf("BannerStatus") == "Shown"; }));
    // The same button hides a banner that shows, after which its label offers to show it again.
    TapWhenReady("Banner_Show_Button");
    Step(0.3);
    EXPECT_EQ(TextOf("BannerStatus"), "Hidden");
    EXPECT_EQ(TextOf("Banner_Show_Button"), "Show");
    // The lines read from newest to oldest: hiding, loaded, loading. Only the last digit of the
    // seconds is left open.
    EXPECT_THAT(TextOf("console"), testing::MatchesRegex("12:00:0. Ocultando Banner\n12:00:0. Banner Loaded\n"
                                                         "12:00:0. Cargando Banner"));
    Tap("Rewarded_Check");
    Watch("RewardedAd", 5.1);
    Frames(2);
    EXPECT_THAT(TextOf("console"), HasSubstr("Rewarded Rewarded: COMPLETED"));
    // An ad that has been watched is used up, so the unit has none right afterwards.
    EXPECT_EQ(TextOf("RewardedStatus"), "No Ad");
}

}  // namespace zorvan
