/*
 * Drives the chest pop-up from the menu and judges it by the amounts on screen, the coin balance
 * and the close events. The fixture turns every GEvent_ChestPopUp_Closed into a word in closes, so
 * a test can check how often a chest ended and in which way. Tests show a chest through
 * ChestPopUp, advance the game's time with Step, tap buttons by name and wait for the pop-ups to
 * go. Where a second chest follows a first, the test looks for state that leaked from one into the
 * other.
 */
#include <nlohmann/json.hpp>

#include "Engine/UI/Canvas.h"
#include "Support/RewardsTest.h"
#include "ZorvanPlugins/Ads/Behaviours/Ad_Video_Behaviour_Interstitial.h"
#include "ZorvanPlugins/Events/RewardEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Rewards/ChestPopUp.h"
#include "ZorvanPlugins/Widgets/Fades/FadeCanvas.h"

namespace zorvan {
namespace {

using testing::ElementsAre;

struct ChestTest : RewardsTest {
    void SetUp() override {
        StartInMenu();
        // RewardWatched counts only for a chest with RewardedData; without it the close is "plain"
        // whatever the flag says.
        GEvent_ChestPopUp_Closed::RegisterListener(this, [this](GEvent_ChestPopUp_Closed& chest) {
            closes.push_back(!chest.RewardedData ? "plain" : chest.RewardWatched ? "watched" : "declined");
        });
    }

    static void Give(const std::string& rewards) {
        ChestPopUp::Give(RewardData::Deserialize_Rewards(rewards), "<THANKYOU>");
    }

    /// 10 coins, or 30 for a video.
    static void Offer(bool interstitialCheck = false) {
        ChestPopUp::SetChest_Rewarded(RewardData::GetCoinsRewards(10, 30), "<THANKYOU>", "Normal_Chest", false, true,
                                      true, interstitialCheck, "Chest", false);
    }

    std::vector<std::string> closes;
};

TEST_F(ChestTest, PaysAllShowsFiveWithTheCoinsFirstAndClosesByItself) {
    // The position in the list picks the currency, and the leading 0 yields no coin reward. With
    // the two added below there are six rewards, one more than the pop-up shows: all are paid, so
    // hints rise by 1 + 5, but the +5 is missing from the amounts.
    RewardData::List rewards = RewardData::Deserialize_Rewards("0;1;2;3;4");
    rewards.push_back(RewardData::GetHintRewards(5, 5));
    rewards.push_back(RewardData::GetCoinsRewards(60, 60));
    const int hints = CurrencyManager::Balance("Hint");
    ChestPopUp::Give(rewards, "<THANKYOU>");
    EXPECT_EQ(Coins(), 60);
    EXPECT_EQ(CurrencyManager::Balance("Hint"), hints + 6);

    EXPECT_THAT(ChestAmounts(), ElementsAre("+60", "+1", "+2", "+3", "+4"));
    // The balance is already 60 here. The counter on screen catches up only after the chest has
    // closed.
    EXPECT_EQ(TextOf("Coins"), "0");
    WaitForPopUpsToClose();
    Step(0.6);
    EXPECT_EQ(TextOf("Coins"), "60");
    EXPECT_THAT(closes, ElementsAre("plain"));
}

TEST_F(ChestTest, StartsCleanAfterAShowThatWasCutShortOrIsStillOn) {
    ChestPopUp::SetChest_Rewarded(RewardData::GetHintRewards(1, 2), "<THANKYOU>", "Normal_Chest", false, true, true,
                                  false, "Chest", true);
    // Cuts the show off midway. The back key must be released, and the next chest must not inherit
    // the offer's panel.
    Step(0.6);
    PopUp::CloseAllAdvancedPopUps();
    EXPECT_FALSE(GameFlow::i()->NoAndroidBack);
    Give("10;2");
    EXPECT_THAT(ChestAmounts(), ElementsAre("+10", "+2"));
    EXPECT_FALSE(Sees("RewardPanel"));

    // The chest of 10 and 2 is still up when the next one arrives. The new one has to start
    // closed, with its rewards hidden, and the old chest's pending close must not hit it.
    Step(1.5);
    Give("30");
    Step(0.2);
    EXPECT_FALSE(Sees("ChestPopUp/Rewards"));
    EXPECT_THAT(ChestAmounts(), ElementsAre("+30"));
    Step(1);
    EXPECT_TRUE(HasPopUp("ChestPopUp")) << "the last chest's timer closed this one";
}

TEST_F(ChestTest, AChestThatIsNotInstantWaitsForATapAndHoldsTheBackKey) {
    // The fifth argument is false here and true in the other tests' calls; with it false, four
    // seconds pass without the chest opening. SetChest_Normal only shows the reward in this call:
    // the balance is still 0 at the end.
    ChestPopUp::SetChest_Normal({RewardData::GetCoinsRewards(5, 5)}, "<NO_SUCH>", "Normal_Chest", false, false, true,
                                false, false, true);
    Step(4);
    EXPECT_EQ(TextOf("_title"), "REWARD");
    EXPECT_FALSE(Sees("ChestPopUp/Rewards"));
    EXPECT_TRUE(GameFlow::i()->NoAndroidBack);
    Tap("OpenChest");
    EXPECT_THAT(ChestAmounts(), ElementsAre("+5"));
    TapWhenReady("_reclaimButton");
    WaitForPopUpsToClose(0.6);
    EXPECT_FALSE(GameFlow::i()->NoAndroidBack);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ChestTest, AVideoChestPaysWhatThePlayerChose) {
    Offer();
    Step(1);
    // A tap on a chest that opens by itself must neither break the show nor pay twice.
    Tap("OpenChest");
    Step(1);
    TapWhenReady("NormalButton");
    EXPECT_THAT(ChestAmounts(), ElementsAre("+10"));
    WaitForPopUpsToClose();

    Offer();
    TapWhenReady("RewardedButton");
    Watch("RewardedAd", 9);
    EXPECT_THAT(ChestAmounts(), ElementsAre("+30"));
    WaitForPopUpsToClose();
    EXPECT_EQ(Coins(), 40);
    EXPECT_THAT(closes, ElementsAre("declined", "watched"));
}

TEST_F(ChestTest, AChestThatCannotBeShownStillReportsItsClose) {
    // Three chests fail in a row: an empty reward list, a pop-up shown without data, and an
    // unknown chest name. Each must report a close, or a caller waiting for it would hang; two of
    // them also record an exception.
    Give(";");
    PopUp::ShowAdvancedPopUp("ChestPopUp");
    ChestPopUp::SetChest_Normal({RewardData::GetCoinsRewards(5, 5)}, "<THANKYOU>", "Lost", false, true, true, false,
                                false, true);
    EXPECT_EQ(closes.size(), 3u);
    EXPECT_FALSE(HasPopUp("ChestPopUp"));
    EXPECT_FALSE(GameFlow::i()->NoAndroidBack);
    Frames();
    std::vector<std::string> errors;
    for (const Json& call : ServiceCalls("crash", "RecordException")) errors.push_back(call["message"]);
    EXPECT_THAT(errors, ElementsAre("ChestPopup: Amount of Data is 0!", "ChestPopup: We have No data!"));
}

TEST_F(ChestTest, AVideoChestAnswersAfterAnOfferThatWasLeftOpen) {
    // The first offer is abandoned, either closed or simply replaced by the second. Each round
    // answers once and pays 10, hence 20 in the end.
    for (const bool closedInBetween : {true, false}) {
        Offer();
        Step(1);
        if (closedInBetween) PopUp::CloseAllAdvancedPopUps();
        Offer();
        TapWhenReady("NormalButton");
        WaitForPopUpsToClose();
    }
    EXPECT_EQ(Coins(), 20);
}

TEST_F(ChestTest, OnlyAChestThatAsksForItAndShowedNoVideoChecksForAnInterstitial) {
    GameFlow::CurrentProfile()->LevelHistory.resize(8);
    int checks = 0;
    Ad_Video_Behaviour_Interstitial::OnInterstitialCheck.Add(this, [&checks] { ++checks; });
    // Neither a chest that didn't ask for the check nor one whose video was watched may raise the
    // count; the declined offer below raises it to 1.
    Give("5");
    WaitForPopUpsToClose();
    Offer(true);
    TapWhenReady("RewardedButton");
    Watch("RewardedAd", 5.1);
    WaitForPopUpsToClose();
    EXPECT_EQ(checks, 0);

    Offer(true);
    TapWhenReady("NormalButton");
    WaitForPopUpsToClose();
    EXPECT_EQ(checks, 1);
}

TEST_F(ChestTest, AFullScreenChestWaitsForTheScreenToFadeOutAndClosesOnceItIsBack) {
    SceneObject& screen = SceneObject::Create("Screen");
    CanvasGroup& visibility = screen.Add<CanvasGroup>();
    screen.Add<FadeCanvas>().myCG = visibility;
    ChestPopUp::SetChest_Normal({RewardData::GetCoinsRewards(5, 5)}, "<THANKYOU>", "Normal_Chest", true, true, true,
                                true, false, false);
    Step(0.4);
    EXPECT_FALSE(Sees("ChestPopUp/Closed"));
    EXPECT_THAT(ChestAmounts(), ElementsAre("+5"));
    EXPECT_EQ(visibility.Alpha(), 0);

    // Halfway through the fade back no close is reported yet; it comes once the screen is fully
    // visible.
    ASSERT_TRUE(StepUntil([&] { return visibility.Alpha() > 0.5f; }));
    EXPECT_THAT(closes, ElementsAre());
    WaitForPopUpsToClose(0.5);
    EXPECT_EQ(visibility.Alpha(), 1);
    EXPECT_THAT(closes, ElementsAre("plain"));
}

}  // namespace
}  // namespace zorvan
