/*
 * Ties JSON names to members, so that the settings can be loaded, and a reminder's payload can be
 * written when it is scheduled and read back when it is tapped.
 */
#include "ZorvanPlugins/Notifications/NotificationSettings.h"

#include "Engine/Json/JsonFields.h"

namespace zorvan {

void NotificationParameters::Fields(JsonFields& field) {
    field("title", title);
    field("body", body);
    field("subtitle", subtitle);
    field("BadgeNumber", BadgeNumber);
    // For the arcade reminder, this value is worked out anew before each scheduling.
    field("HoursToWait", HoursToWait);
    field("smallIcon", smallIcon);
    field("largeIcon", largeIcon);
}

void NotificationSettings::Fields(JsonFields& field) {
    field("DismissDisplayedNotsOnFocus", DismissDisplayedNotsOnFocus);
    field("AndroidNotificationStyle", AndroidNotificationStyle);
    field("Notification_2h", Notification_2h);
    field("Notification_24h", Notification_24h);
    field("Notification_Arcade_Coins_Full", Notification_Arcade_Coins_Full);
}

// A reminder may be tapped after a restart, so a renamed field would no longer match payloads that
// are already scheduled.
void NotificationPayload_primary::Fields(JsonFields& field) {
    field("notificationsType", notificationsType);
    field("desc", desc);
    field("_datetime", _datetime);
}

}  // namespace zorvan
