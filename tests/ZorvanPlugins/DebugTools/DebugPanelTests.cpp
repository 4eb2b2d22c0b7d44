#include <nlohmann/json.hpp>

#include "Engine/UI/TextField.h"
#include "Support/FlowTest.h"
#include "ZorvanPlugins/Ads/Behaviours/Ad_Video_Behaviour_Interstitial.h"
#include "ZorvanPlugins/DebugTools/DebugPanel.h"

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
}

TEST_F(DeveloperTools, FakeAHistoryWithinTheTable) {
    OpenPanel();
    for (const char* typed : {"7", "201", "-1", "many"}) {
        Fake(typed);
        EXPECT_EQ(HistoryIds(), (std::vector{1, 2, 3, 4, 5, 6, 7})) << typed;
    }
    EXPECT_EQ(Player().LevelHistory.back().Tile, 2);
    EXPECT_EQ(ServiceCalls("crash", "RecordException").size(), 3u);
    Fake("0");
    EXPECT_TRUE(HistoryIds().empty());
}

TEST_F(DeveloperTools, ShowTheInterstitialCountAndTheFrameRateAndLeadToTheAdTests) {
    OpenPanel();
    EXPECT_FALSE(Sees("fps"));
    TapWhenReady("ToggleFrameRate");
    TapWhenReady("showLogsBtn");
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
