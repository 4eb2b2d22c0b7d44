/*
 * Drives the developer tools as a tester would, by tapping buttons and reading the screen. They
 * appear when the game is started with --dev, and the first test makes sure that a plain start
 * shows none of them. The others follow the frame rate and the simulated notch through scenes and
 * screen shapes, and use the panel to rewrite the level history.
 */
#include <nlohmann/json.hpp>

#include "Engine/UI/TextField.h"
#include "Support/FlowTest.h"
#include "ZorvanPlugins/Ads/Behaviours/Ad_Video_Behaviour_Interstitial.h"
#include "ZorvanPlugins/DebugTools/DebugPanel.h"
#include "ZorvanPlugins/Widgets/SafeAreaHelper.h"

namespace zorvan {
namespace {

class DeveloperTools : public FlowTest {
public:
    void OpenPanel() {
        StartToMenu({"--dev"});
        TapWhenReady("DebugPanel_Activate");
    }

    void Fake(const std::string& typed) {
        TapWhenReady("FakeInput");
        Scenes::Find<TextField>()->SetValue(typed);
        TapWhenReady("DebugPanel_FakeLevels");
        Step(0.3);
    }
};

TEST_F(DeveloperTools, AreOutOfAPlayersReach) {
    StartToMenu();
    EXPECT_FALSE(Sees("DebugPanel_Activate"));
    EXPECT_FALSE(Sees("fps"));
    EXPECT_FALSE(Sees("SimulatedNotch"));
}

TEST_F(DeveloperTools, ShowTheFrameRateInEverySceneAndTheNotchWhereTheSafeAreaCutsTheScreen) {
    // Start, not StartToMenu, so that the splash scene can still be seen.
    Start({"--dev"});
    Step(0.5);
    EXPECT_EQ(Scenes::ActiveName(), "Splash");
    EXPECT_TRUE(Sees("fps"));
    Arrive("Menu");
    EXPECT_TRUE(Sees("fps"));
    TapWhenReady("playButton");
    Arrive("LevelsMenu");
    EXPECT_TRUE(Sees("fps"));

    // The screen is 540 x 960, and the safe area is measured from its bottom.
    for (const bool upright : {true, false}) {
        SCOPED_TRACE(upright ? "upright" : "on its side");
        // The upright pass has to come first, as the screen is not turned back afterwards.
        if (!upright) Do("resize 960 540");
        Step(0.5);
        const Box safe = SafeAreaHelper::GetSafeArea();
        const Box notch = ItemsIn(upright ? "SimulatedNotch/Top/Notch" : "SimulatedNotch/Left/Notch").at(0).rect;
        const Vec2 screen = Screen::Size();
        if (upright) {
            // Items on the screen are measured from the top, so the upper edge of the safe area
            // lies at screen.y - safe.max.y. Heights need this conversion on both passes, widths
            // on neither.
            EXPECT_NEAR(notch.max.y, screen.y - safe.max.y, 1) << "down to the safe area";
            EXPECT_NEAR(notch.Center().x, safe.Center().x, 1);
            EXPECT_LE(notch.min.y, 0);
        } else {
            EXPECT_NEAR(notch.max.x, safe.min.x, 1) << "up to the safe area";
            EXPECT_NEAR(notch.Center().y, screen.y - safe.Center().y, 1);
            EXPECT_LE(notch.min.x, 0);
        }
    }
}

TEST_F(DeveloperTools, FakeAHistoryWithinTheTable) {
    OpenPanel();
    // Only 7 is accepted. The other three leave the seven levels as they were, and each is
    // recorded as an exception, hence the count of 3.
    for (const char* typed : {"7", "201", "-1", "many"}) {
        Fake(typed);
        EXPECT_EQ(HistoryIds(), (std::vector{1, 2, 3, 4, 5, 6, 7})) << typed;
    }
    EXPECT_EQ(Player().LevelHistory.back().Tile, 2);
    EXPECT_EQ(ServiceCalls("crash", "RecordException").size(), 3u);
    // Zero is a valid entry: it empties the history.
    Fake("0");
    EXPECT_TRUE(HistoryIds().empty());
}

TEST_F(DeveloperTools, ShowTheInterstitialCountAndTheFrameRateAndLeadToTheAdTests) {
    OpenPanel();
    EXPECT_TRUE(Sees("fps"));
    TapWhenReady("ToggleFrameRate");
    Step(0.3);
    EXPECT_FALSE(Sees("fps"));
    // Turned on again, since the last check reads the frame rate in the ad scene.
    TapWhenReady("ToggleFrameRate");
    TapWhenReady("showLogsBtn");
    // Raised by hand, so no advertisement has to be due for the count to appear.
    Ad_Video_Behaviour_Interstitial::OnInterstitialCheck.Raise(3);
    Step(0.3);
    EXPECT_TRUE(SeesText("Interstitial count: 3"));

    TapWhenReady("GoToAdTestScene");
    Arrive("AdsTestScene");
    EXPECT_FALSE(Sees("MainPanel"));
    EXPECT_EQ(TextOf("fps"), "60.00");
}

}  // namespace
}  // namespace zorvan
