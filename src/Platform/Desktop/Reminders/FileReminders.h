#pragma once

#include <map>

#include "Platform/Desktop/Reminders/Notifier.h"
#include "Platform/FileSystem.h"

namespace zorvan::platform {

/// Reminders in a file of the data folder. One that falls due while the game runs in the background is shown; a tap
/// on it brings the window forward, and is kept in the file until it has been reported.
class FileReminders : public Reminders {
public:
    /// Without a notifier, a reminder that falls due is only a line in the service log.
    explicit FileReminders(std::unique_ptr<Notifier> notifier);

    void RegisterChannel(const ReminderChannel& channel) override;
    void Schedule(const Reminder& reminder) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void Dismiss(int id) override;
    void DismissAll() override;
    std::optional<Reminder> TakeTapped() override;
    void OnForeground() override;
    void OnBackground() override;
    void Release() override;

private:
    /// Runs once a frame while the game is in the background.
    void Watch();
    void Deliver(const Reminder& reminder);
    bool CollectTap();
    void Close(int id);
    void Save() const;

    const Path file_;
    std::unique_ptr<Notifier> notifier_;
    std::optional<ReminderChannel> channel_;
    std::map<int, Reminder> scheduled_, displayed_;
    std::optional<Reminder> tapped_;
    bool inBackground_ = false, watching_ = false;
};

}  // namespace zorvan::platform
