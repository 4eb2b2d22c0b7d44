#pragma once

#include <memory>

#include "Platform/Services/Reminders.h"

namespace zorvan::platform {

/// Where a reminder that has fallen due appears. Main thread only.
class Notifier {
public:
    virtual ~Notifier() = default;

    virtual void Show(const Reminder& reminder, const ReminderChannel& channel) = 0;
    virtual void Close(int reminderId) = 0;
    /// The id of a reminder that was tapped since the last call.
    virtual std::optional<int> TakeTap() = 0;
};

/// The desktop's notifications. The session bus is first contacted when there is something to show; without one,
/// nothing appears.
std::unique_ptr<Notifier> OpenDesktopNotifier();

}  // namespace zorvan::platform
