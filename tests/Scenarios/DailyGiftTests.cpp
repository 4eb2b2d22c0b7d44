/*
 * Takes daily gifts while the clock is moved, first offline, where the device's clock counts, then
 * with a loopback server whose Date header gives the time. TakeGift goes through the dialogs from
 * the menu to the emptied chest and back, and Restart carries the saved gift state into a new
 * process with other arguments.
 */
#include <nlohmann/json.hpp>

#include "Support/LoopbackServer.h"
#include "Support/RewardsTest.h"

namespace zorvan {
namespace {

using testing::StartsWith;

constexpr double GiftDay = 86400;

struct DailyGiftScenario : RewardsTest {
    /// Returns what the chest held.
    std::string TakeGift() {
        TapWhenReady("GiftReadyButton");
        TapWhenReady("collectButton");
        // Read before the reclaim button closes the chest. Without any amount, at(0) below throws.
        const std::vector<std::string> amounts = ChestAmounts();
        TapWhenReady("_reclaimButton");
        WaitForPopUpsToClose(1.5);
        return amounts.at(0);
    }

    void Restart(const Arguments& arguments) {
        Quit();
        StartProcess(arguments);
        ReachMenu();
    }

    bool GiftIsReady() {
        // Just over a second, so that a countdown in whole seconds has moved on before the button
        // is judged.
        Step(1.1);
        return CanTap("GiftReadyButton");
    }
};

TEST_F(DailyGiftScenario, GiftsGrowDayByDayAcrossRestartsAndThenStartAgain) {
    StartProcess({"--offline"});
    ReachMenu();
    EXPECT_EQ(TakeGift(), "+50");
    EXPECT_THAT(TextOf("Gift/TimerText"), StartsWith("23:59:5"));
    Tap("Gift/GiftNotReadyText");
    Step(0.5);
    EXPECT_FALSE(HasPopUp("DailyGiftPopUp"));

    // This leaves an hour less the seconds already played, hence a text from 00:50 to 00:59. The
    // next 3600 s complete the day.
    JumpClock(GiftDay - 3600);
    Restart({"--offline"});
    EXPECT_FALSE(GiftIsReady());
    EXPECT_THAT(TextOf("Gift/TimerText"), StartsWith("00:5"));
    JumpClock(3600);
    EXPECT_EQ(TakeGift(), "+150");

    // Days that are missed cost nothing.
    for (const char* gift : {"+300", "+500", "+1000", "+50"}) {
        JumpClock(3 * GiftDay);
        EXPECT_EQ(TakeGift(), gift);
    }
    Step(0.6);
    // 50 + 150 + 300 + 500 + 1000 + 50.
    EXPECT_EQ(TextOf("Coins"), "2050");
}

TEST_F(DailyGiftScenario, OnlineTimeIsNotFooledByTheDevicesClock) {
    const auto dated = [](const char* date) {
        return platform::HttpResponse{.status = 200, .headers = {{"Date", date}}};
    };
    // Counted from the first gift at 09:00, the second server is 14 hours on and the third 24
    // hours and 5 minutes, so just the third makes a gift due.
    const LoopbackServer today(dated("Thu, 10 Jan 2030 09:00:00 GMT")), tonight(dated("Thu, 10 Jan 2030 23:00:00 GMT")),
        tomorrow(dated("Fri, 11 Jan 2030 09:05:00 GMT"));
    StartProcess({"--time-url", today.Url()});
    ReachMenu();
    EXPECT_EQ(TakeGift(), "+50");
    EXPECT_EQ(today.Requests().size(), 1u);

    JumpClock(2 * GiftDay);
    Restart({"--time-url", tonight.Url()});
    EXPECT_FALSE(GiftIsReady());
    Restart({"--time-url", tomorrow.Url()});
    EXPECT_EQ(TakeGift(), "+150");
}

TEST_F(DailyGiftScenario, TheCrossLeavesTheGiftAndWaitingTakesIt) {
    StartInMenu({"--offline"});
    TapWhenReady("GiftReadyButton");
    TapWhenReady("DailyGiftPopUp/closeButton");
    WaitForPopUpsToClose(1);
    Step(11);
    EXPECT_EQ(Coins(), 0);

    TapWhenReady("GiftReadyButton");
    Step(9.5);
    Back();
    // Back has not closed the dialog. No tap follows: the chest opens by itself once the wait is
    // over.
    EXPECT_TRUE(CanTap("collectButton"));
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(ChestAmounts(), testing::ElementsAre("+50"));
    WaitForPopUpsToClose();
}

}  // namespace
}  // namespace zorvan
