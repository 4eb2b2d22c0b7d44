/*
 * Plans the game's reminders and answers their taps, called by the base class when the focus
 * changes or a tap arrives. Scheduling packs a type name and the time into a JSON payload; a tap
 * unpacks it, fires an event and may run the special action. The tap that started the app is
 * reported before Initialize_Notifications sets SpecialActionWhenClicked, so its action is left to
 * the launch routine.
 */
#include "ZorvanPlugins/Notifications/NotificationController.h"

#include "Engine/Scene/Scenes.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/Events/DeviceEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"

namespace zorvan {

void NotificationController::ScheduleNotifications() {
    Schedule(mySettings->Notification_2h, "Not2h");
    Schedule(mySettings->Notification_24h, "Not24h");
    // A reference, so the hours worked out here replace the ones in the shared settings.
    NotificationParameters& arcade = mySettings->Notification_Arcade_Coins_Full;
    arcade.HoursToWait = CalculateArcadeHours();
    if (arcade.HoursToWait > 0) Schedule(arcade, "ArcadeCoinsFull");
}

void NotificationController::Schedule(const NotificationParameters& parameters, const char* type) {
    const NotificationPayload_primary payload{{}, type, "notification", Moment::Now().ToBinary()};
    ScheduleNotification(parameters, HashClassToJson(payload));
}

int NotificationController::CalculateArcadeHours() {
    const Arcade_RCSettings& arcade = RemoteConfigManager::ArcadeSettings();
    const std::int64_t each = arcade.ARCADE_COINS_TIME_AMOUNT;
    const int missing =
        SaturatingSubtract(arcade.MAX_ARCADE_COINS, CurrencyManager::Balance(CurrencyManager::ARCADE_COINS));
    if (missing == 0 || each < 1) return 0;
    if (missing < 0) return 1;
    // With 5 missing, 2 a time and 30 minutes between, 3 refills take 90 minutes, and 90 / 61 + 1
    // makes 2 hours.
    const std::int64_t minutes = (missing + each - 1) / each * arcade.ARCADE_COINS_TIME;
    // By 61, so that exactly an hour still counts as one.
    return Saturate(minutes / 61 + 1);
}

bool NotificationController::UseNotifications_Settings() const {
    const Profile* profile = GameFlow::CurrentProfile();
    return profile && profile->Settings.UseNotifications;
}

void NotificationController::NotificationClicked(const std::string& payload) {
    const auto data = JsonHashToClass<NotificationPayload_primary>(payload);
    if (!data) return;
    FireNotificationClicked(payload, *data);
    if (SpecialActionWhenClicked) DoSpecialAction(*data);
}

void NotificationController::FireNotificationClicked(const std::string& payload,
                                                     const NotificationPayload_primary& data) {
    // The event points at the local record of NotificationClicked, so a listener must copy what it
    // wants to keep.
    GEVent_Not_NotificationClicked{.payload = payload, .data = &data, .controllerInstance = this}.FireEvent(
        "Notification clicked");
}

void NotificationController::Initialize_Notifications(const std::string& payload) {
    SpecialActionWhenClicked = true;
    // One that does not parse was reported with its tap.
    const auto data = FromJson<NotificationPayload_primary>(payload);
    if (!data) return;
    PreloadNotificationPayload = *data;
    Start(RunLaunchAction());
}

Routine NotificationController::RunLaunchAction() {
    co_await NextFrame();
    co_await Until([] { return Scenes::ActiveName() != SplashSceneName; });
    // Checked again after the wait, since a tap or SetOpenedThroughNotification(false) may have
    // emptied the payload meanwhile.
    if (SpecialActionWhenClicked && PreloadNotificationPayload) DoSpecialAction(*PreloadNotificationPayload);
}

}  // namespace zorvan
