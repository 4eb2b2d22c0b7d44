/*
 * Runs scene changes and checks what the loading cover lets through while it is up. SetUp leaves
 * the game in the Empty scene with arrivals already at 1 and one starter waiting, and the tests
 * read their counts from there. They ask the flow for a change, let time pass and then look at the
 * scene, the cover and the counters.
 */
#include "Support/FlowTest.h"
#include "ZorvanPlugins/Events/FlowEvents.h"
#include "ZorvanPlugins/GameFlow/LoadingScreenManager.h"

namespace zorvan {
namespace {

/// Starts from a scene with nothing in it, beside another whose start asks for an interstitial.
struct SceneChanges : FlowTest {
    void SetUp() override {
        StartToMenu();
        Scenes::Register("Empty", [](SceneObject&) {});
        Scenes::Register("WithAd",
                         [](SceneObject&) { LoadingScreenManager::WaitInterstitial = LoadingScreenManager::AtAStart; });
        Flow().ChangeScene("Empty", LoadingMode::Sync, {Nobody, [this] { ++arrivals; }});
        Arrive("Empty");
        LoadingScreenManager::WaitForOthers_AddStarter({Nobody, [this] { ++starters; }});
    }

    int arrivals = 0, starters = 0;
};

TEST_F(SceneChanges, TheCoverTakesTapsAndOneRequestAtATime) {
    // The increments tell the requests apart: 1 from SetUp, 10 for this one, 100 for the next. A
    // final 11 shows that the second request was dropped while the first was under way.
    Flow().ChangeSceneWithLoadingScreen("Empty", {Nobody, [this] { arrivals += 10; }});
    Flow().ChangeSceneWithLoadingScreen("Menu", {Nobody, [this] { arrivals += 100; }});
    Step(0.3);
    EXPECT_TRUE(Sees("LoadingScreen/loadingBar"));
    EXPECT_TRUE(LoadingScreenManager::i()->SceneThings->IsActive());
    EXPECT_EQ(arrivals, 1);
    Step(0.6);
    EXPECT_EQ(Scene(), "Empty");
    EXPECT_EQ(arrivals, 11);
    EXPECT_EQ(starters, 0);
    EXPECT_FALSE(Sees("LoadingScreen"));
}

TEST_F(SceneChanges, AnInterstitialThatNeverComesHoldsTheCoverThreeSeconds) {
    // WithAd sets WaitInterstitial as it starts, which lets the waiting starter run once. Nothing
    // here ends the wait, so the cover still holds after 3.3 seconds and is gone by 3.6, with the
    // request cleared.
    Flow().ChangeSceneWithLoadingScreen("WithAd");
    Step(3.3);
    EXPECT_TRUE(LoadingScreenManager::WaitingOthers);
    EXPECT_EQ(starters, 1);
    Step(0.3);
    EXPECT_FALSE(LoadingScreenManager::i()->isLoading());
    EXPECT_FALSE(LoadingScreenManager::WaitInterstitial);
}

TEST_F(SceneChanges, AnUnknownSceneUncoversTheOldOne) {
    Flow().ChangeSceneWithLoadingScreen("Nowhere", {Nobody, [this] { ++arrivals; }});
    EXPECT_FALSE(LoadingScreenManager::i()->isLoading()) << "no cover goes up";
    EXPECT_THAT(LoggedErrors(), testing::ElementsAre(testing::HasSubstr(R"(There is no scene named "Nowhere")")));
    Arrive("Empty");
    // Scene 2 is the menu. Arrivals must stay at 1 here, so a failed change may not leave its
    // callback behind for the next arrival.
    Flow().ChangeScene(2, LoadingMode::ASync);
    Arrive("Menu");
    EXPECT_EQ(arrivals, 1);
}

TEST_F(SceneChanges, TheBackKeyAndPausesAreRelayed) {
    std::vector<std::string> heard;
    Flow().OnAndroidBackButtonPress.Add(Nobody, [&](bool popUp) { heard.push_back(popUp ? "pop-up" : "back"); });
    GEvent_GF_AppPause::RegisterListener(Nobody, [&](auto& event) { heard.push_back(event.Description); });
    Back();
    Flow().NoAndroidBack = true;
    Back();
    // Three calls must yield just two events, False before True.
    for (const bool paused : {true, false, true}) Flow().OnPause(paused);
    EXPECT_THAT(heard, testing::ElementsAre("back", "GF: App Pause: False", "GF: App Pause: True"));
}

}  // namespace
}  // namespace zorvan
