/*
 * Checks how event names are built from a slot's configuration and the facts of the moment, then
 * how the running game's events turn into service calls. The name tests are plain calls without a
 * game. The others start the ads and read the recorded calls in batches, each batch holding what
 * was logged since the previous one, so events of the start have to be taken out before a case
 * counts its own.
 */
#include <nlohmann/json.hpp>

#include "Support/AdsTest.h"
#include "ZorvanPlugins/Ads/Units/Ad_Banner.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video_Interstitial.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video_Rewarded.h"
#include "ZorvanPlugins/Analytics/Analytics.h"
#include "ZorvanPlugins/Analytics/AnalyticsEvent.h"
#include "ZorvanPlugins/Events/FlowEvents.h"
#include "ZorvanPlugins/Events/RewardEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Social/Social_Controller.h"

namespace zorvan {

using testing::ElementsAre;

TEST(AnalyticsEventTest, NamesFollowTheSlotsOrderAndForm) {
    using enum AnalyticsOrder;
    // Each row gives the legacy and the current name for the same facts. The amount 7, counted and
    // with three digits, gives x007 in the legacy name and is left out of the current one. Group
    // and amount normally stand as 100_012, and swapped turns them into 012_100. With zero digits
    // the amounts 0 and 1 vanish, while 10 is still written.
    const struct {
        AnalyticsOrder order;
        int digits;
        AnalyticsFacts facts;
        const char *legacy, *current;
    } cases[] = {
        {N_X_L, 3, {.amount = 7, .counted = true, .language = "EN"}, "T_x007_EN", "T_EN"},
        {N_X_L, 3, {.amount = 12, .group = "100", .swapped = true, .language = "EN"}, "T_012_100_EN", "T_100_EN"},
        {L_N_X, 3, {.amount = 12, .group = "100", .language = "EN"}, "EN_T_100_012", "EN_T_100"},
        {N_X_L, 3, {.language = "EN"}, "T_EN", "T_EN"},
        {L_X_N, 3, {.amount = -1, .extraText = "Hint"}, "-001_T_Hint", "_T_Hint"},
        {N_X_L, 0, {.amount = 1}, "T", "T"},
        {N_X_L, 0, {.amount = 0}, "T", "T"},
        {N_X_L, 0, {.amount = 10}, "T_10", "T"},
    };
    for (const auto& [order, digits, facts, legacy, current] : cases) {
        // Built anew for each row, since a legacy name can raise the digits stored in its
        // configuration.
        SingleAnalyticConfig config{.Text = "T", .AmountOfDigits = digits, .FormatOrder = order};
        EXPECT_EQ(AnalyticsEvent::Legacy(config, facts).name, legacy);
        EXPECT_EQ(AnalyticsEvent::New(config, facts).name, current);
    }
}

TEST(AnalyticsEventTest, ALargeAmountRaisesTheDigitsForGood) {
    for (const auto& [amount, expected] : {std::pair{1, "T_1"}, {10, "T_1"}, {11, "T_01"}, {INT_MAX, "T_0000000001"}}) {
        SingleAnalyticConfig config{.Text = "T", .AmountOfDigits = 1};
        // This call is made for its effect on the configuration, and the next one reads that
        // effect through the amount 1. An amount of 10 leaves one digit, 11 raises it to two, and
        // INT_MAX to ten.
        AnalyticsEvent::Legacy(config, {.amount = amount});
        EXPECT_EQ(AnalyticsEvent::Legacy(config, {.amount = 1}).name, expected);
    }
}

TEST(AnalyticsEventTest, AValueFallsInTheHighestGroupItReaches) {
    // The entries are deliberately unsorted. 250 reaches the two groups at 100, and the later
    // listed one wins. A value below every threshold gets an empty group.
    const SingleAnaltticConfig_SpecialGrouping config{
        .SpecialGroupingDic = {{"high", 500}, {"low", 0}, {"twin", 100}, {"mid", 100}}};
    EXPECT_EQ(config.GroupOf(250), "mid");
    EXPECT_EQ(config.GroupOf(500), "high");
    EXPECT_EQ(config.GroupOf(-1), "");
}

class AnalyticsTest : public AdsTest {
protected:
    /// The events since the last call, each as "name" or "name=amount".
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> events;
        const std::vector<Json> calls = ServiceCalls("analytics", "LogEvent");
        // The service log grows for the whole test, so the index remembers where the last batch
        // ended.
        for (; taken_ < calls.size(); ++taken_) {
            const Json& call = calls[taken_];
            events.push_back(call["name"]);
            // Takes the value of the first parameter alone, in its JSON form: a number appears
            // bare, as in Game=37.
            if (call.contains("parameters")) events.back() += "=" + call["parameters"].front().dump();
        }
        return events;
    }

private:
    std::size_t taken_ = 0;
};

TEST_F(AnalyticsTest, TheGamesEventsReachTheService) {
    StartAds();
    Step(3);
    EXPECT_THAT(TakeEvents(), testing::Contains("NewUser_EN"));

    // Three sessions begin but two events are expected, so one of the modes stays silent here.
    for (const GameMode mode : {GameMode::NORMAL, GameMode::ARCADE, GameMode::NORMAL_EASY}) {
        GEvent_GF_PlayerGoesIntoNewSession{.level_id = 37, .gameMode = mode}.FireEvent();
    }
    // The roulette number goes into the name padded to three digits, and the level becomes the
    // value.
    GEvent_PlayerWatchedRewarded{.origin = "Roulette", .levelID = 2, .RouletteID = 42}.FireEvent();
    Analytics::i()->FireLoseGameAnalytics(Analytics::TIME_MODE, 5);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Game=37", "EasyGame=37", "ViewedSpecialRewarded_Roulette_id042=2", "LoseGame_TimeMode=5"));

    LevelSession& session = *GameFlow::i()->CurrentSession;
    session.StartSession(37, 1, 1, false);
    GEvent_GF_PlayerFinishSession{.session = &session, .CurrentCoins = 250}.FireEvent();
    EXPECT_THAT(TakeEvents(), testing::IsEmpty()) << "pairs are left";
    // A session that finishes with cards left is not a win and logs nothing. Emptying the cards
    // lets the same event count as won. Its 250 coins fall in the group of 100, with the level as
    // the value.
    session.CardsData.clear();
    GEvent_GF_PlayerFinishSession{.session = &session, .CurrentCoins = 250}.FireEvent();
    EXPECT_THAT(TakeEvents(), ElementsAre("LevelWon=37", "Coins_100=37"));

    GEvent_GF_SceneChange{.sceneName = "Game"}.FireEvent();
    EXPECT_EQ(ServiceCalls("analytics", "SetCurrentScreen").back()["name"], "EN_Game_0037");

    AdManager::Interstitial_Show();
    Watch("InterstitialAd");
    EXPECT_THAT(TakeEvents(), ElementsAre("Interstitial=1"));
}

TEST_F(AnalyticsTest, LeavingThroughAnAdIsAClickUntilTheUnitsAreLetGo) {
    StartAds();
    Step(3);
    TakeEvents();
    // The first round logs three clicks and then lets go of the units. The second raises the same
    // events to no effect, and letting go twice must do no harm.
    for (int round = 0; round < 2; ++round) {
        AdManager::GetBanner("default")->OnBannerLeavingApp.Raise();
        AdManager::GetInterstitial(AdManager::InitialAlias)->OnInterstitialLeavingApp.Raise();
        AdManager::GetRewarded("default")->OnRewardedLeavingApp.Raise();
        Analytics::UnRegisterFromAds();
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("AdClickedBanner", "AdClickedInterstitial", "AdClickedRewarded"));
}

TEST_F(AnalyticsTest, CountedSlotsSendEveryNthCountAndSaturate) {
    StartAds();
    // With a group size of 3, the seven launches send at the counts 3 and 6. Localizing both ways
    // doubles each into a plain and a language name.
    SingleAnalyticConfig_x slot{{.Use = true, .Text = "T", .Localize = AnalyticsLocalizeType::Both}, "key", 3};
    for (int count = 0; count < 7; ++count) Analytics::i()->LaunchEvent(slot, std::nullopt, true);
    EXPECT_THAT(TakeEvents(), ElementsAre("T=3", "T_EN=3", "T=6", "T_EN=6"));

    slot.GroupSize = 0;
    slot.Localize = AnalyticsLocalizeType::No;
    // One more count would overflow an int, so the stored count must stay at its maximum and still
    // be sent.
    GameFlow::CurrentProfile()->AnalyticsCount.SetItem("key", INT_MAX);
    Analytics::i()->LaunchEvent(slot, std::nullopt, true);
    EXPECT_THAT(TakeEvents(), ElementsAre("T=2147483647"));
}

TEST_F(AnalyticsTest, BrokenSettingsGiveWayToTheShippedOnes) {
    // The first file is not valid JSON, while the second parses but holds no Android key. Just the
    // first may produce a log line, and events must keep flowing from the shipped settings.
    WriteAsset("Settings/AnalyticsSettings.json", "[");
    WriteAsset("Settings/SessionAnalyticsSettings.json", R"({"_iOSApiKey": "key"})");
    StartAds();
    Analytics::i()->FireArcadeGameAnalytics(1);
    EXPECT_THAT(ServiceCalls("analytics"), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(LogLines("Cannot load"), testing::ElementsAre(testing::HasSubstr("Settings/AnalyticsSettings.json")));
}

TEST_F(AnalyticsTest, TheSocialNetworkHearsOfEveryReturnAndNoKeyIsLogged) {
    WriteAsset("Settings/SessionAnalyticsSettings.json", R"({"_androidApiKey": "secret"})");
    StartAds();
    // One pause and one return, each given a frame to be handled. Together with the start this
    // makes two activations but a single initialization.
    for (const bool paused : {true, false}) {
        GetDriver().Send(platform::PauseInput{paused});
        Frames();
    }
    EXPECT_EQ(ServiceCalls("social", "Initialize").size(), 1u);
    EXPECT_EQ(ServiceCalls("social", "ActivateApp").size(), 2u);
    Social_Controller::LogAchieveLevelEvent(3);
    EXPECT_EQ(ServiceCalls("social", "LogAppEvent").at(0)["parameters"]["level"], "3");
    EXPECT_THAT(ServiceCalls("analytics", "StartSession").at(0).dump(), testing::Not(testing::HasSubstr("secret")));
}

}  // namespace zorvan
