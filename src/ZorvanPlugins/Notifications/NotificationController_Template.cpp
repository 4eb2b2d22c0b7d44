/*
 * Schedules reminders when the player leaves and withdraws them on return. Losing the focus
 * cancels the ids listed in the profile, then has the game's class schedule afresh, which lists
 * the new ids; regaining it handles a waiting tap and clears everything. Initialize must come
 * first: it obtains the platform service, which the other operations reach through Ready, and then
 * goes through the same steps as a return. The settings, the last id and the Initialized flag are
 * static, so instances share them.
 */
#include "ZorvanPlugins/Notifications/NotificationController_Template.h"

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Engine.h"
#include "Platform/Services/Services.h"
#include "ZorvanPlugins/Events/DeviceEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"

namespace zorvan {
namespace {

constexpr float StartUpCleanUpSeconds = 4;

Moment UnixEpoch() {
    return *Moment::FromCalendar({.year = 1970}, MomentKind::Utc);
}

// Goes through UTC, so that a local moment and the same moment in UTC give the same number; parts
// of a second are cut off.
std::int64_t UnixSeconds(Moment moment) {
    return (moment.ToUtc() - UnixEpoch()).Ticks() / Duration::TicksPerSecond;
}

platform::ReminderChannel DefaultChannel(platform::NotificationStyle importance) {
    return {.id = "defaultChannel",
            .name = "Zorvan Pairs",
            .description = "Word Game",
            .importance = importance,
            .showsBadge = true,
            .lights = true,
            .vibrates = true,
            .lockScreen = platform::ReminderChannel::Visibility::Private};
}

}  // namespace

void NotificationController_Template::Initialize(std::shared_ptr<NotificationSettings> settings) {
    mySettings = std::move(settings);
    // Returns before Initialized is set, so a later call with settings can still succeed.
    if (!mySettings) return Trace::LogError("Notification Controller has NO SETTINGS");
    if (std::exchange(Initialized, true)) throw std::logic_error("NotificationsManager already initialized.");
    Platform = platform::services.reminders;
    Platform->RegisterChannel(DefaultChannel(mySettings->AndroidNotificationStyle));

    const std::optional<platform::Reminder> opener = Platform->TakeTapped();
    if (opener) {
        // autoID starts at 0 in a new process. Going on from the opener's id keeps the next ids
        // apart from it.
        autoID = opener->id;
        HandleTap(*opener);
    }
    Initialize_Notifications(opener ? opener->data : "");

    // The profile still lists the ids of the run before. They have to be used here, because
    // OnForegrounding empties the list.
    for (const int id : ScheduledNotificationIDs()) {
        CancelNotification(id);
        if (mySettings->DismissDisplayedNotsOnFocus) DismissNotification(id);
    }
    // False, because the tap was already taken above.
    OnForegrounding(false);
    After(StartUpCleanUpSeconds, [this] {
        // A player who has left by now needs the reminders that were just scheduled.
        if (Engine::HasFocus()) ClearAll();
    });
}

void NotificationController_Template::ScheduleNotification(const platform::Reminder& notification) {
    if (!UseNotifications_Settings()) return;
    platform::Reminders& reminders = Ready();
    // Only for the log; the platform gets the seconds as they are.
    const Moment due = (UnixEpoch() + Duration::FromSeconds(notification.deliveryTime)).ToLocal();
    Log::Info(Format("Scheduling \"{0}\" for {1}", notification.title, due.ToString()));
    reminders.Schedule(notification);
    ScheduledNotificationIDs().push_back(notification.id);
    // Saved at once, so that the next start knows the id even if the app is ended in the
    // background.
    GameFlow::CurrentProfile()->Save();
}

void NotificationController_Template::ScheduleNotification(const NotificationParameters& parameters,
                                                           const std::string& data) {
    ScheduleNotification(TransformNot(parameters, data));
}

void NotificationController_Template::ScheduleNotification(const NotificationParameters& parameters,
                                                           Moment deliveryTime, const std::string& data) {
    platform::Reminder notification = TransformNot(parameters, data);
    // Replaces the time that TransformNot worked out from HoursToWait.
    notification.deliveryTime = UnixSeconds(deliveryTime);
    ScheduleNotification(notification);
}

platform::Reminder NotificationController_Template::TransformNot(const NotificationParameters& parameters,
                                                                 const std::string& data) {
    // The id is used up even if the reminder is then dropped because the player has reminders
    // switched off.
    autoID = SaturatingAdd(autoID, 1);
    return {.id = autoID,
            .title = parameters.title,
            .subtitle = parameters.subtitle,
            .body = parameters.body,
            .data = data,
            .badgeNumber = parameters.BadgeNumber,
            .smallIcon = parameters.smallIcon,
            .largeIcon = parameters.largeIcon,
            .deliveryTime = UnixSeconds(Moment::UtcNow() + Duration::FromHours(parameters.HoursToWait))};
}

void NotificationController_Template::OnFocus(bool focused) {
    // Platform is null before Initialize and after OnDestroy, and changes of focus are then
    // ignored.
    if (Platform) focused ? OnForegrounding(true) : OnBackgrounding();
}

void NotificationController_Template::OnDestroy() {
    // Null before the release starts, so nothing that runs during it can reach the service through
    // Platform.
    if (Platform) std::exchange(Platform, nullptr)->Release();
}

std::vector<int>& NotificationController_Template::ScheduledNotificationIDs() {
    Profile* profile = GameFlow::CurrentProfile();
    if (!profile) throw std::logic_error("Reminders need the profile");
    return profile->ScheduledNotificationIDs;
}

platform::Reminders& NotificationController_Template::Ready() const {
    if (!Platform) throw std::logic_error("Must call Initialize() first.");
    return *Platform;
}

void NotificationController_Template::OnForegrounding(bool checkNot) {
    Platform->OnForeground();
    if (const auto tapped = checkNot ? Platform->TakeTapped() : std::nullopt) HandleTap(*tapped);
    // The game's hook runs while the ids are still listed; the list is emptied after it.
    UnScheduleNotifications();
    ScheduledNotificationIDs().clear();
    ClearAll();
    GEvent_Not_UnscheduleNotifications{}.FireEvent();
}

void NotificationController_Template::OnBackgrounding() {
    // A quit usually follows a loss of the focus, whose reminders would otherwise come twice.
    for (const int id : std::exchange(ScheduledNotificationIDs(), {})) CancelNotification(id);
    // The list had to be emptied first, because this call fills it with the new ids.
    ScheduleNotifications();
    GEvent_Not_ScheduleNotifications{}.FireEvent();
    Platform->OnBackground();
}

void NotificationController_Template::HandleTap(const platform::Reminder& tapped) {
    LocalNotificationDelivered.Raise();
    NotificationClicked(tapped.data);
    // Comes last, once the event and the game's class have dealt with the tap.
    DismissNotification(tapped.id);
}

void NotificationController_Template::ClearAll() {
    CancelAllNotifications();
    if (mySettings->DismissDisplayedNotsOnFocus) DismissAllNotifications();
}

}  // namespace zorvan
