#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Moment.h"
#include "Platform/Services/Reminders.h"
#include "ZorvanPlugins/VantuLocalization/LocalizableString.h"

namespace zorvan {

class JsonFields;

/// What a reminder says, and when.
struct NotificationParameters {
    LocalizableString title, body, subtitle;
    int BadgeNumber = -1;
    int HoursToWait = 2;
    std::string smallIcon, largeIcon;

    void Fields(JsonFields& field);
};

struct NotificationSettings {
    /// Coming back also takes the reminders that are on display away.
    bool DismissDisplayedNotsOnFocus = true;
    platform::NotificationStyle AndroidNotificationStyle = platform::NotificationStyle::Default;
    NotificationParameters Notification_2h, Notification_24h, Notification_Arcade_Coins_Full;

    void Fields(JsonFields& field);
};

/// Base of the data that a reminder carries, and gives back when it is tapped.
struct NotificationPayload {};

struct NotificationPayload_primary : NotificationPayload {
    /// "Not2h", "Not24h" or "ArcadeCoinsFull".
    std::string notificationsType;
    std::string desc;
    std::int64_t _datetime = 0;

    /// When the payload was made.
    Moment DateTime() const { return Moment::FromBinary(_datetime); }

    void Fields(JsonFields& field);
};

}  // namespace zorvan
