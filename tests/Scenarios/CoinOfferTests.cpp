/*
 * Takes up the offers in the menu and checks what the player gets: coins for a video, a message
 * when there is no connection, and the share sheet. Balances are checked after refusals as well as
 * after rewards, so a payment made too early is noticed.
 */
#include <nlohmann/json.hpp>

#include "Support/RewardsTest.h"

namespace zorvan {
namespace {

struct CoinOfferTest : RewardsTest {
    void OpenOffer() { TapWhenReady("moreCoinsButton"); }
};

TEST_F(CoinOfferTest, OnlyAVideoWatchedToItsEndFillsTheChest) {
    StartInMenu();
    OpenOffer();
    TapWhenReady("NormalButton");
    WaitForPopUpsToClose(1);

    OpenOffer();
    TapWhenReady("RewardedButton");
    EXPECT_EQ(TextOf("CurrencyAdsPopUp/Title"), "Free coins");
    // Two seconds are too few for the reward, so the balance stays 0 and the dialog can be used
    // again. The 12 s of the second try earn the 50 coins.
    Watch("RewardedAd", 2);
    EXPECT_EQ(Coins(), 0);

    TapWhenReady("RewardedButton");
    // The chest waits for a player who lingers on the finished video.
    Watch("RewardedAd", 12);
    EXPECT_THAT(ChestAmounts(), testing::ElementsAre("+50"));
    WaitForPopUpsToClose();
    Step(0.6);
    EXPECT_EQ(TextOf("Coins"), "50");
    EXPECT_TRUE(Sees("BannerAd"));
}

TEST_F(CoinOfferTest, OfflineItSaysWhyThereIsNoVideo) {
    StartInMenu({"--offline"});
    OpenOffer();
    TapWhenReady("RewardedButton");
    EXPECT_TRUE(StepUntil([this] { return SeesText("No internet connection"); }));
    TapWhenReady("NormalButton");
    WaitForPopUpsToClose(1);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(CoinOfferTest, TheShareOfferOpensTheSheetAndRemembersTheFirstShare) {
    StartInMenu();
    if (Sees("CloseCookies")) TapWhenReady("CloseCookies");
    TapWhenReady("shareOfferButton");
    EXPECT_TRUE(StepUntil([this] { return Sees("ShareSheet"); }));
    Quit();
    EXPECT_EQ(ReadSave()["_firstTimeShare"], true);
}

}  // namespace
}  // namespace zorvan
