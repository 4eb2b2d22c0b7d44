#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorvan::platform {

/// How much of the player's attention the reminders of a channel ask for.
enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };

struct ReminderChannel {
    enum class Visibility { Secret, Private, Public };

    std::string id, name, description;
    NotificationStyle importance = NotificationStyle::Default;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false, lights = false, vibrates = false;
    Visibility lockScreen = Visibility::Public;
    std::vector<int> vibrationPattern{};
};

struct Reminder {
    int id = 0;
    std::string title{}, subtitle{}, body{};
    /// Comes back with a tap.
    std::string data{};
    int badgeNumber = -1;
    std::string smallIcon{}, largeIcon{};
    /// Seconds since 1970-01-01 UTC.
    std::int64_t deliveryTime = 0;
};

/// The system's local notifications, which are shown while the app is in the background. Main thread only.
class Reminders {
public:
    virtual ~Reminders() = default;

    /// Reminders go to the first channel that was registered.
    virtual void RegisterChannel(const ReminderChannel& channel) = 0;
    /// Takes the place of a scheduled one with the same id.
    virtual void Schedule(const Reminder& reminder) = 0;
    /// Cancelling is for those that are scheduled, dismissing for those on display.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual void Dismiss(int id) = 0;
    virtual void DismissAll() = 0;
    /// The reminder whose tap opened or resumed the app. It is reported once.
    virtual std::optional<Reminder> TakeTapped() = 0;

    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
    /// The app has no more use for the service. What is scheduled stays so.
    virtual void Release() = 0;
};

}  // namespace zorvan::platform
