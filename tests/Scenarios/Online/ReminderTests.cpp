/*
 * Checks that leaving the game schedules reminders and that coming back, or starting again,
 * cancels them. The tests switch the focus or restart the process, then read the reminder file,
 * the save and the log of service calls. Two tests write a tapped reminder into the file before
 * the start, which is how a launch from a notification is imitated. The calculation of the hours
 * and the check of the system are also tested directly.
 */
#include <nlohmann/json.hpp>

#include "Support/FlowTest.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/Events/DeviceEvents.h"
#include "ZorvanPlugins/Notifications/NotificationController.h"
#include "ZorvanPlugins/Notifications/NotificationInitializer.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"

namespace zorvan {
namespace {

using testing::ElementsAre;

class GameReminders : public FlowTest {
protected:
    /// Each reminder in the file as its type and the hours from the start to its delivery.
    std::vector<std::string> Scheduled() const {
        constexpr std::int64_t StartSeconds = 1'894'276'800;
        std::vector<std::string> reminders;
        Json file = Json::parse(ReadFile(DataFolder() / "reminders.json"));
        for (const Json& reminder : file["scheduled"]) {
            // The data field is JSON stored as text inside the JSON file, so it is parsed a second
            // time.
            const std::string type = Json::parse(reminder["data"].get<std::string>())["notificationsType"];
            // Whole-number division drops the seconds played before leaving: a delivery 7205
            // seconds after the start still reads as 2 hours.
            reminders.push_back(
                Format("{0} {1}", type, (reminder["deliveryTime"].get<std::int64_t>() - StartSeconds) / 3600));
        }
        return reminders;
    }
    static void SetLives(int lives) { CurrencyManager::i()->SetCurrency(CurrencyManager::ARCADE_COINS, lives); }
};

TEST_F(GameReminders, LeavingSchedulesThemOnceAndComingBackCancelsThem) {
    StartToMenu();
    SetLives(2);
    Do("focus off");
    // Past the clean-up that follows the start.
    Step(5);
    EXPECT_THAT(Scheduled(), ElementsAre("Not2h 2", "Not24h 24", "ArcadeCoinsFull 2"));
    EXPECT_EQ(ServiceCalls("reminders", "Schedule").at(0)["title"], "Time for a quick game?");
    // The ids are kept in the save as well as in the file, one for each of the three reminders.
    EXPECT_EQ(ReadSave()["ScheduledNotificationIDs"], Json({1, 2, 3}));
    Do("focus on");
    EXPECT_THAT(Scheduled(), ElementsAre());

    Player().Settings.UseNotifications = false;
    Do("focus off");
    EXPECT_THAT(Scheduled(), ElementsAre());
    Do("focus on");

    Player().Settings.UseNotifications = true;
    // Five lives are the full number, so there is nothing to wait for and ArcadeCoinsFull is
    // missing from the list below.
    SetLives(5);
    Do("focus off");
    Quit();
    EXPECT_THAT(Scheduled(), ElementsAre("Not2h 2", "Not24h 24"));
    EXPECT_EQ(ReadSave()["ScheduledNotificationIDs"].size(), 2u);

    // A start counts as coming back: what the previous process left scheduled is cancelled without
    // a change of focus.
    StartProcess();
    WaitForScene("Menu");
    EXPECT_THAT(Scheduled(), ElementsAre());
    Do("focus off");
    // One second past two hours, the first reminder is due and the one for 24 hours isn't, hence a
    // single Show.
    JumpClock(2 * 3600 + 1);
    Step(0.1);
    EXPECT_EQ(ServiceCalls("reminders", "Show").size(), 1u);
}

TEST_F(GameReminders, TheArcadeOneWaitsForTheMissingLives) {
    StartToMenu();
    // The settings are handed out as const. Casting that away changes them in place, where
    // CalculateArcadeHours reads them for each case.
    auto& arcade = const_cast<Arcade_RCSettings&>(RemoteConfigManager::ArcadeSettings());
    struct Case {
        int lives, minutes, amount, hours;
    };
    // Counts the refills up to five lives and rounds up twice. With no lives and 2 per refill it
    // takes 3 refills, and 3 times 61 is 183 minutes, so 4 hours. One life above the full number
    // gives 1 hour, as one missing life does, and an amount of zero or less gives 0.
    for (const Case& test : std::initializer_list<Case>{{5, 30, 1, 0},
                                                        {6, 30, 1, 1},
                                                        {3, 30, 1, 1},
                                                        {4, 61, 1, 2},
                                                        {0, 61, 2, 4},
                                                        {0, 30, 0, 0},
                                                        {0, 30, -1, 0}}) {
        SetLives(test.lives);
        arcade.ARCADE_COINS_TIME = test.minutes;
        arcade.ARCADE_COINS_TIME_AMOUNT = test.amount;
        EXPECT_EQ(NotificationController::CalculateArcadeHours(), test.hours) << test.lives << " by " << test.amount;
    }
}

TEST_F(GameReminders, AStartFromOneIsReportedOnceAndLastsUntilTheSplashIsLeft) {
    const Json tapped = {{"id", 7}, {"data", R"({"notificationsType":"Not24h","desc":"notification","_datetime":0})"}};
    WriteFile(DataFolder() / "reminders.json", Json{{"scheduled", Json::array()}, {"tapped", tapped}}.dump());
    std::vector<std::string> taps;
    // Registered before the start, because the tap is reported while the game is coming up.
    GEVent_Not_NotificationClicked::RegisterListener(
        Nobody, [&](GEVent_Not_NotificationClicked& tap) { taps.push_back(tap.data->notificationsType); });
    Start();
    ASSERT_TRUE(StepUntil(&NotificationController::OpenedThroughNotification));
    EXPECT_EQ(Scene(), "Splash");
    Arrive("Menu");
    EXPECT_FALSE(NotificationController::OpenedThroughNotification());

    Do("focus off");
    Do("focus on");
    EXPECT_THAT(taps, ElementsAre("Not24h"));
    // New ids go on from the tapped one, so the first after 7 is 8.
    EXPECT_EQ(ServiceCalls("reminders", "Schedule").at(0)["id"], 8);
    EXPECT_THAT(Json(ServiceCalls("analytics", "LogEvent")).dump(), testing::HasSubstr("NotificationClicked"));
}

TEST_F(GameReminders, SchedulingAndCancellingAreAnnounced) {
    StartToMenu();
    std::string heard;
    // Both listeners write into one string, so it shows the order as well as the number of
    // announcements.
    GEvent_Not_ScheduleNotifications::RegisterListener(Nobody, [&] { heard += "+"; });
    GEvent_Not_UnscheduleNotifications::RegisterListener(Nobody, [&] { heard += "-"; });
    Do("focus off");
    Do("focus on");
    EXPECT_EQ(heard, "+-");
}

TEST_F(GameReminders, ATapWithDamagedDataIsOneErrorAndNoClick) {
    // The data is cut off after its opening brace. The start must still reach the menu, with one
    // recorded exception and no click in the analytics.
    WriteFile(DataFolder() / "reminders.json", R"({"scheduled": [], "tapped": {"id": 7, "data": "{"}})");
    StartToMenu();
    ASSERT_EQ(ServiceCalls("crash", "RecordException").size(), 1u);
    EXPECT_EQ(ServiceCalls("crash", "RecordException")[0]["message"],
              "NotificationHash: Transform from Json was ERROR");
    EXPECT_THAT(Json(ServiceCalls("analytics")).dump(), testing::Not(testing::HasSubstr("NotificationClicked")));
}

// Needs no running game, as the check works on the system's description alone. The limit is
// exclusive, so 19 passes and 18 doesn't. A level that is missing or doesn't start with a digit
// fails, and so does a high level on another system.
TEST(ReminderSystems, OnlyAndroidAboveLevel18HasThem) {
    const std::pair<const char*, bool> systems[] = {
        {"Android OS 13 / API-33 (TQ3A)", true},
        {"Android OS 4.4 / API-19", true},
        {"Android OS 4.3 / API-18", false},
        {"Android OS 13 / API-x3", false},
        {"Android OS 13", false},
        {"iOS 17 / API-33", false},
        {"", false},
    };
    for (const auto& [system, has] : systems) EXPECT_EQ(NotificationInitializer::CheckApiLevel(system), has) << system;
}

}  // namespace
}  // namespace zorvan
