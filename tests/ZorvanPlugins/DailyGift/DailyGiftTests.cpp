/*
 * Plays the daily gift through its manager, a bare widget, the menu and the pop-up, with the clock
 * and the network under the test's control. Every run starts offline, and a HeldNetwork put in
 * afterwards keeps the requests for the time, so a test can look at the state before and after an
 * answer. Payments are read back as coins: the first gift of the schedule is worth 50, so a total
 * of 50 means that exactly one was given.
 */
#include <map>
#include <ranges>

#include <nlohmann/json.hpp>

#include "Engine/Scene/Scenes.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Platform/Device.h"
#include "Platform/Http.h"
#include "Support/RewardsTest.h"
#include "ZorvanPlugins/DailyGift/DailyGiftManager.h"
#include "ZorvanPlugins/DailyGift/DailyGiftPanelUI.h"
#include "ZorvanPlugins/DailyGift/DailyGiftSettings.h"
#include "ZorvanPlugins/DailyGift/DailyGiftSlate.h"
#include "ZorvanPlugins/DailyGift/DailyGiftUI.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/ImageDictionary/ImageDictionary.h"
#include "ZorvanPlugins/TimeSystem/TimeSystem.h"

namespace zorvan {
namespace {

/// Takes the network's place, and answers when the test says so.
class HeldNetwork : public platform::Http {
public:
    // Swaps itself into the device and keeps the network it replaced for the destructor to put
    // back. Two of these must therefore end in the reverse order of their creation, or a destroyed
    // one would be put back.
    HeldNetwork() : real_(std::exchange(platform::device.http, this)) {
        platform::device.facts.timeUrl = "http://127.0.0.1/";
    }
    ~HeldNetwork() override { platform::device.http = real_; }

    bool IsReachable() const override { return true; }
    Cancel Send(platform::HttpRequest, Completion<platform::HttpResponse> done) override {
        // Stored before it is answered, so that requests.back() is this very request when
        // failsAtOnce answers it.
        requests.push_back(std::move(done));
        if (failsAtOnce) requests.back()(Failure{"down"});
        // Cancelling does nothing here: a request the game has given up stays in the list and can
        // still be answered.
        return [] {};
    }
    Result<platform::HttpResponse> SendAndWait(const platform::HttpRequest&) override { return Failure{"down"}; }

    // Answers the latest request with the time in its date header. The request stays in the list,
    // whose size therefore counts all that were sent.
    void Tell(const char* date) { requests.back()(platform::HttpResponse{.status = 200, .headers = {{"date", date}}}); }

    std::vector<Completion<platform::HttpResponse>> requests;
    bool failsAtOnce = false;

private:
    platform::Http* real_;
};

struct DailyGiftTest : RewardsTest {
    static DailyGiftManager& Gifts() { return *Handle(DailyGiftManager::i()); }
    static Profile& Player() { return *GameFlow::CurrentProfile(); }

    void SetRules(std::string_view patch) { PatchAsset("Settings/DailyGiftSettings.json", patch); }

    /// For checks that answer at once.
    bool IsReady() {
        // value() throws if the callback has not run by then, so a check that has to wait for the
        // network breaks the test instead of passing for "not ready".
        std::optional<bool> answer;
        Gifts().IsGiftReady({this, [&answer](bool ready) { answer = ready; }});
        return answer.value();
    }

    DailyGiftPanelUI& OpenPopUp() {
        PopUp::ShowAdvancedPopUp("DailyGiftPopUp");
        Step(1.7);
        return *Handle(Scenes::Find<DailyGiftPanelUI>());
    }
};

TEST_F(DailyGiftTest, TheStampDoesNotWaitForOnlineTime) {
    StartInMenu({"--offline"});
    HeldNetwork network;
    // The market call pays at once, although the request for the online time is still open. Until
    // the answer comes, the check says no and a further gift is refused, so the coins stay at 50.
    ASSERT_TRUE(Gifts().GivePlayerDailyGift_fromMarket());
    EXPECT_FALSE(IsReady());
    EXPECT_FALSE(Gifts().GivePlayerDailyGift(false));
    EXPECT_EQ(Coins(), 50);

    // The answer completes the gift already given: the block is lifted and the stamp takes the
    // server's time, with no second payment involved.
    network.Tell("Thu, 10 Jan 2030 09:00:00 GMT");
    Frames(2);
    EXPECT_FALSE(DailyGiftManager::DailyBlocked);
    EXPECT_TRUE(Player().DailyGiftOnlineTime);
    EXPECT_EQ(Player().LastGivenGiftTime().GMTTime.ToString(), "2030-01-10 09:00:00");
}

TEST_F(DailyGiftTest, AStampTakenOfflineMovesToOnlineTimeLater) {
    StartInMenu({"--offline"});
    Gifts().GivePlayerDailyGift_fromMarket();
    EXPECT_FALSE(Player().DailyGiftOnlineTime);
    // The clock moves an hour past the gift before the server is asked. Its 09:00:30 belongs to
    // the present, so the stamp has to land an hour earlier, at about 08:00:30 less the moments
    // the run has used.
    JumpClock(3600);
    HeldNetwork network;
    EXPECT_FALSE(IsReady());
    network.Tell("Thu, 10 Jan 2030 09:00:30 GMT");
    Frames(2);
    EXPECT_TRUE(Player().DailyGiftOnlineTime);
    EXPECT_THAT(Player().LastGivenGiftTime().GMTTime.ToString(), testing::StartsWith("2030-01-10 08:00:"));
}

TEST_F(DailyGiftTest, NoFarOffAnswerOfTheServerKeepsTheGiftAwayLongerThanADay) {
    StartInMenu({"--offline"});
    HeldNetwork network;
    // The first row puts the stamp itself into the year 9999, the second puts the later check into
    // the year 1. Plain subtraction would leave thousands of years to wait in both, yet the gift
    // has to be ready a day later.
    const struct {
        const char *atTheGift, *aDayLater;
    } answers[] = {
        {"Fri, 31 Dec 9999 23:00:00 GMT", "Fri, 11 Jan 2030 09:01:00 GMT"},
        {"Thu, 10 Jan 2030 09:00:00 GMT", "Mon, 01 Jan 0001 00:00:00 GMT"},
    };
    for (const auto& [atTheGift, aDayLater] : answers) {
        // Each answer in a run of its own, which asks for the time once.
        TimeSystem::onlineOffsetsUpdated = false;
        ASSERT_TRUE(Gifts().GivePlayerDailyGift_fromMarket());
        network.Tell(atTheGift);
        Frames(2);
        ASSERT_TRUE(Player().DailyGiftOnlineTime);
        // One minute more than a day, so that the wait is over by the device's own clock.
        JumpClock(86400 + 60);
        TimeSystem::onlineOffsetsUpdated = false;
        // Collected by hand, since the result may come only after the server's answer, when
        // IsReady would already have thrown.
        std::optional<bool> ready;
        Gifts().IsGiftReady({this, [&ready](bool answer) { ready = answer; }});
        network.Tell(aDayLater);
        Frames(2);
        EXPECT_EQ(ready, true) << aDayLater;
    }
}

TEST_F(DailyGiftTest, AnIndexOutsideTheScheduleIsTheFirstDayAndTheLastGiftCanRepeat) {
    SetRules(R"({"RestartListOnFinish": false})");
    StartInMenu({"--offline"});
    Player().NextGiftIndex = 99;
    // Index 99 counts as day one, so the first five calls pay 50, 150, 300, 500 and 1000. With no
    // restart, the sixth pays the last gift again. No time passes between the calls, so this
    // overload does not wait for the period.
    for (int day = 0; day < 6; ++day) Gifts().GivePlayerDailyGift(false);
    EXPECT_EQ(Coins(), 50 + 150 + 300 + 500 + 1000 + 1000);
}

TEST_F(DailyGiftTest, ACalendarDayBeginsAtMidnightAndANewPlayerMayHaveToWaitForIt) {
    SetRules(R"({"Type": "CalendarDay", "StartsReclaimable": false})");
    StartInMenu({"--offline", "--now", "2030-01-10T23:50:00Z"});
    // Ten minutes before midnight less this second leaves a timer of 00:09:5x. The jump of 600
    // seconds below then crosses midnight, which is enough although far less than 24 hours have
    // passed.
    Step(1);
    EXPECT_FALSE(IsReady());
    EXPECT_THAT(TextOf("Gift/TimerText"), testing::StartsWith("00:09:5"));
    JumpClock(600);
    EXPECT_TRUE(IsReady());
}

TEST_F(DailyGiftTest, ASkippedCalendarDayRestartsOnlyAScheduleThatAsksForIt) {
    struct StrictGifts : DailyGiftManager {
        // The one difference from the shipped manager, so the cases below can tell the effect of
        // this setting apart from the rest.
        int ResetOnFail() const override { return 1; }
    };
    SetRules(R"({"Type": "CalendarDay"})");
    StartInMenu({"--offline"});
    DailyGiftManager& strict = SceneObject::Create("Strict").Add<StrictGifts>();
    // Works on a copy of the patched settings, so both managers follow the same calendar rule
    // without sharing one object.
    strict.Initialize(std::make_shared<DailyGiftSettings>(Gifts().settings()));
    // From noon, 35 hours lead to 23:00 on the next day, so no day is skipped; 37 lead to 01:00 on
    // the day after, so one is. The pair needs a start between 11:00 and 13:00. At -72 the clock
    // has been turned back three days, which must not count as a skipped day.
    const struct {
        DailyGiftManager& gifts;
        int hoursSinceNoon, nextIndex;
    } cases[] = {{strict, 35, 3}, {strict, 37, 0}, {strict, -72, 3}, {Gifts(), 37, 3}};
    const Moment noon = Moment::Now();
    for (const auto& [gifts, hours, nextIndex] : cases) {
        // Set anew for each case, since the check itself may put the index back to 0.
        Player().NextGiftIndex = 3;
        const Moment now = noon + Duration::FromHours(hours);
        // The same moment goes into all three fields, so the result does not depend on which of
        // them the check reads.
        EXPECT_TRUE(gifts.isGiftReady_Time({now, now, now}, {noon, noon, noon}, true)) << hours;
        EXPECT_EQ(Player().NextGiftIndex, nextIndex) << hours;
    }
}

TEST_F(DailyGiftTest, TheBareWidgetTakesTheGiftAndCountsDownToTheNext) {
    StartInMenu({"--offline"});
    SceneObject& root = SceneObject::Create("Widget");
    auto& widget = root.Add<Test_DailyGiftWG>();
    widget.ActiveGO = root.AddChild("Ready");
    widget.DisabledGO = root.AddChild("Waiting");
    widget.ClockText = widget.DisabledGO->Add<Text>();
    const auto showsReady = [&] { return widget.ActiveGO->IsActive() && !widget.DisabledGO->IsActive(); };
    Frames();
    EXPECT_TRUE(showsReady());

    widget.GetGift();
    EXPECT_EQ(Coins(), 50);
    // Leaves 90 seconds to wait. The step takes 1.1 of them, so the text reads 1m 28s or 1m 29s.
    JumpClock(86400 - 90);
    Step(1.1);
    EXPECT_FALSE(showsReady());
    EXPECT_THAT(widget.ClockText->GetText(), testing::ContainsRegex("1m 2[89]s"));
    JumpClock(90);
    Step(1.1);
    EXPECT_TRUE(showsReady());
}

TEST_F(DailyGiftTest, TheMenuAsksForTheTimeOnceASecondAndOneRequestAtATime) {
    StartInMenu({"--offline"});
    // Both kinds of stamp go through the same steps, each with a network of its own, so the count
    // starts from zero.
    for (const bool onlineStamp : {false, true}) {
        Player().DailyGiftOnlineTime = onlineStamp;
        HeldNetwork network;
        Step(4);
        // Four seconds pass without an answer, and the open request keeps the menu from sending
        // another.
        EXPECT_EQ(network.requests.size(), 1u);
        // Set before the open request fails, so that the ones after it fail at once too and none
        // is left open for the next pass.
        network.failsAtOnce = true;
        network.requests.back()(Failure{"down"});
        Step(3);
        // The first request plus two or three more in three seconds, depending on where in its
        // second the menu stood.
        EXPECT_THAT(network.requests.size(), testing::AnyOf(3u, 4u));
    }
}

TEST_F(DailyGiftTest, ThePopUpShowsThePastTodayAndWhatIsToCome) {
    StartInMenu({"--offline"});
    // Index 2 is the third gift, so two days are past and the 300 is today's.
    Player().NextGiftIndex = 2;
    DailyGiftPanelUI& popUp = OpenPopUp();
    // From the top of the screen down.
    std::map<float, std::string> days;
    // The map sorts the amounts by their height on the screen, whatever order the items come in.
    // The look of a day is read from the name of the object that holds its text.
    for (const auto& item : ItemsIn("Days")) {
        if (!item.path.ends_with("/myAmountText")) continue;
        const auto in = [&](const char* look) { return item.path.find(look) != std::string::npos; };
        days[item.rect.min.y] = *item.text + (in("PastGO") ? " past" : in("CurrentGO") ? " today" : "");
    }
    const auto shown = days | std::views::values;
    EXPECT_THAT(std::vector(shown.begin(), shown.end()),
                testing::ElementsAre("+50 past", "+150 past", "+300 today", "+500", "+1000"));

    // A list that is too short to centre in stays at its start.
    Rect& list = popUp.scrollRect->content->rect;
    list.SetScale(1);
    const Rect& top = popUp.CloneTo->Children().back()->rect;
    popUp.CalculateCenterItem(top, list, 700, false);
    EXPECT_NEAR(popUp.scrollRect->NormalizedPosition().y, 1, 1e-3);
    // Twice this value falls 500 short of the list's height. The same child now scrolls the list
    // to 0, the opposite end from the 1 above.
    popUp.CalculateCenterItem(top, list, (list.Size().y - 500) / 2, false);
    EXPECT_NEAR(popUp.scrollRect->NormalizedPosition().y, 0, 1e-3);
}

TEST_F(DailyGiftTest, ThePopUpTakesOnceEvenWhenEveryCheckSaysReady) {
    // With no period to wait, the time check cannot stop a second gift, so the pop-up itself has
    // to.
    SetRules(R"({"DailyGiftPeriod": 0})");
    StartInMenu({"--offline"});
    Player().DailyGiftOnlineTime = true;
    HeldNetwork network;
    OpenPopUp();
    // Both taps come while the time is still unanswered, so the second one finds a collection
    // under way.
    for (int tap = 0; tap < 2; ++tap) {
        Tap("collectButton");
        Step(0.3);
    }
    network.Tell("Thu, 10 Jan 2030 12:00:00 GMT");
    WaitForPopUpsToClose();
    // Leaves time for a late second payment to show up in the coins.
    Step(10);
    EXPECT_EQ(Coins(), 50);
}

TEST_F(DailyGiftTest, ThePopUpNeverStaysOpenUnseen) {
    StartInMenu({"--offline"});
    // Four ways for the pop-up to end, each of which has to report its closing exactly once. The
    // order matters: the third ending takes the gift, and the fourth relies on it being gone. The
    // others pay nothing, hence 50 coins in all.
    const std::pair<const char*, std::function<void(DailyGiftPanelUI&)>> endings[] = {
        {"from outside", [](auto&) { PopUp::CloseAllAdvancedPopUps(); }},
        {"refused",
         [](auto& popUp) {
             // Blocked just for the duration of the call, so the refusal does not carry over into
             // the next ending.
             DailyGiftManager::DailyBlocked = true;
             popUp.GiveGiftToPlayer();
             DailyGiftManager::DailyBlocked = false;
         }},
        {"the chest closes at once",
         [](auto& popUp) {
             ImageDictionary::instance()->ImagesDictionary.SetItem("Normal_Chest", {});
             popUp.GiveGiftToPlayer();
         }},
        {"not ready", [](auto& popUp) { popUp.GiveGiftToPlayer(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        DailyGiftPanelUI& popUp = OpenPopUp();
        int closes = 0;
        DailyGiftPanelUI::OnClosePopUp = {this, [&closes] { ++closes; }};
        end(popUp);
        WaitForPopUpsToClose(1);
        EXPECT_EQ(closes, 1);
    }
    EXPECT_EQ(Coins(), 50);
}

TEST_F(DailyGiftTest, ABoosterIsShownAsATime) {
    StartInMenu({"--offline"});
    DailyReward_Slate& tile = *OpenPopUp().Object().GetBelow<DailyReward_Slate>();
    // Below an hour the text counts minutes, with a singular for 1. From there it shows hours,
    // with the minutes padded to two digits, as in 1:05. 119 minutes are not shown as 1:59 but
    // rounded to 2 hours.
    const std::pair<int, std::string> cases[] = {
        {1, "1 minute"}, {45, "45 minutes"}, {65, "1:05 hour"}, {119, "2 hours"}};
    for (const auto& [minutes, text] : cases) {
        tile.Initialize(RewardData("Booster", "Hint", minutes, "Hint", true, true));
        EXPECT_EQ(tile.myAmountText->GetText(), text);
    }
}

}  // namespace
}  // namespace zorvan
