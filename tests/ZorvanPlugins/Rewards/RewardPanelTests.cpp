/*
 * Tests the panel that offers a reward with or without a video, placed alone on a canvas so that
 * no chest or wheel interferes. The fixture's Noted answer writes the amount and whether a video
 * was watched into notes, and some tests add lines from events, so the content and order of notes
 * show what the panel did. StartWithPanel must run before Offer, since it creates the panel.
 */
#include <fmt/core.h>

#include "Engine/UI/Image.h"
#include "Screens/Kit/Stage.h"
#include "Screens/Rewards/RewardChoice.h"
#include "Support/RewardsTest.h"
#include "ZorvanPlugins/Events/RewardEvents.h"
#include "ZorvanPlugins/Rewards/RewardPanel.h"
#include "ZorvanPlugins/Roulette/RouletteData.h"

namespace zorvan {
namespace {

using testing::ElementsAre;

struct RewardPanelTest : RewardsTest {
    void StartWithPanel(const std::string& adLoads = "0.25") {
        StartInMenu({}, adLoads);
        SceneObject::Create("Host").AddChild("Offer", [this](SceneObject& root) {
            panel = AddRewardPanel(kit::ScreenCanvas(root, "Canvas", 50), anchor::Center, {});
        });
    }

    RewardPanel::Answer Noted() {
        // A declined offer of 10 is noted as "10 false", a watched one of 30 as "30 true".
        return {this, [this](int amount, bool watched) { notes.push_back(fmt::format("{} {}", amount, watched)); }};
    }

    void Offer() { panel->Initialize(10, 30, Noted(), "Hint", origin); }

    const std::string origin = "Chest";
    Handle<RewardPanel> panel;
    std::vector<std::string> notes;
};

TEST_F(RewardPanelTest, AnswersOnceForEachOffer) {
    StartWithPanel();
    Offer();
    // The second offer replaces the first, so one video gives one answer. The tap on NormalButton
    // after it must be ignored, and so must the second of the two taps after the next offer.
    Offer();
    TapWhenReady("Offer/RewardedButton");
    Watch("RewardedAd", 5.1);
    TapWhenReady("Offer/NormalButton");
    Step(0.3);
    Offer();
    for (int tap = 0; tap < 2; ++tap) {
        TapWhenReady("Offer/NormalButton");
        Step(0.3);
    }
    EXPECT_THAT(notes, ElementsAre("30 true", "10 false"));
}

TEST_F(RewardPanelTest, OnceDisabledItIsNotPaidForAnotherScreensVideo) {
    StartWithPanel();
    Offer();
    // Switching the object off and on again must end the panel's interest in the running offer.
    // The completed video below was requested elsewhere, so the panel may neither answer nor
    // report it.
    panel->Object().SetActive(false);
    panel->Object().SetActive(true);
    const int& completed = Count(AdManager::OnRewardedCompleted);
    GEvent_PlayerWatchedRewarded::RegisterListener(this, [this] { notes.push_back("reported"); });
    AdManager::Rewarded_Check(false);
    Watch("RewardedAd", 5.1);
    // Proves that the video really finished; without this the empty notes would mean nothing.
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(RewardPanelTest, IsGreyWhileLoadingAndItselfAgainAfterTheTimeOut) {
    StartWithPanel("never");
    Offer();
    const Graphic& face = *panel->UI_To_greyout.front();
    // Read before the tap, because the panel must return to exactly this colour.
    const Color amber = face.GetColor();
    TapWhenReady("Offer/RewardedButton");
    Step(1);
    EXPECT_EQ(face.GetColor(), panel->GreyColor);
    EXPECT_TRUE(Sees("Offer/UILoadingGO"));
    EXPECT_FALSE(panel->interactable());
    // Nine seconds after the tap the request has timed out. The panel is usable again and has
    // given no answer, so the player can still choose.
    Step(8);
    EXPECT_EQ(face.GetColor(), amber);
    EXPECT_TRUE(panel->interactable());
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(RewardPanelTest, StaysUsableWhenNoVideoIsComing) {
    PatchAsset("Settings/AdSettings.json", R"({"RewardedConfigs": [{"Alias": "default",
        "AdUnitID_Android": "house-rewarded", "Behaviour": {"Kind": "Rewarded"}, "NoAdsDependant": true}]})");
    StartWithPanel();
    SwitchAds(false);
    for (const char* unit : {"default", "missing"}) {
        panel->RewardAlias = unit;
        // This overload takes no plain amount, so declining answers with 0. Both a known and an
        // unknown alias must leave the panel interactable after the click, or the player would be
        // stuck.
        panel->Initialize(30, Noted(), "Hint", origin);
        panel->RewardButtonClicked();
        EXPECT_TRUE(panel->interactable()) << unit;
        panel->NormalClicked();
    }
    EXPECT_THAT(notes, ElementsAre("0 false", "0 false"));
}

TEST_F(RewardPanelTest, OnlyASliceOfTheWheelReportsItsTable) {
    StartWithPanel();
    const auto note = [this](auto& payload) {
        // An offer that didn't come from the wheel has no RouletteID and is noted as -1.
        notes.push_back(fmt::format("{} {}", payload.origin, payload.RouletteID.value_or(-1)));
    };
    GEvent_RewardedOptionGaveToPlayer::RegisterListener(this,
                                                        [note](GEvent_RewardedOptionGaveToPlayer& e) { note(e); });
    GEvent_PlayerWatchedRewarded::RegisterListener(this, [note](GEvent_PlayerWatchedRewarded& e) { note(e); });
    panel->UseAdjust = true;
    panel->AdjustOn = {"Hint"};
    const auto answer = [this](const Roulette_Loot& slice, bool watched) {
        notes.push_back(fmt::format("{} {}", slice.reward_string, watched));
    };
    // The offer itself raises the first event, the finished video the second, and then the answer
    // follows. The slice holds hints, which AdjustOn lists, so its picture is scaled.
    panel->Initialize(Roulette_Loot{.reward_string = "4h8"}, 12, {this, answer}, "Roulette");
    EXPECT_EQ(panel->CurrencyImage_Normal->GetRect().Scale().x, 1.3f);
    TapWhenReady("Offer/RewardedButton");
    Watch("RewardedAd", 5.1);
    // A later offer on the same panel must not carry over table 12 from the wheel.
    Offer();
    EXPECT_THAT(notes, ElementsAre("Roulette 12", "Roulette 12", "4h8 true", "Chest -1"));
}

}  // namespace
}  // namespace zorvan
