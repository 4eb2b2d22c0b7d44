/*
 * Keeps scheduled reminders in a JSON file and shows them when they fall due while the game is in
 * the background. `OnBackground` starts `Watch`, which posts itself again until the game returns,
 * and on each round collects a tap and delivers at most one reminder. A reminder moves from
 * `scheduled_` to `displayed_` and, once tapped, is copied to `tapped_`, where `TakeTapped` picks
 * it up. The first and the last of these are written to the file after a change; what is on
 * display is known only to this run.
 */
#include "Platform/Desktop/Reminders/FileReminders.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Platform/Clock.h"
#include "Platform/Desktop/System/JsonFile.h"
#include "Platform/Device.h"
#include "Platform/Dispatcher.h"
#include "Platform/Logs.h"
#include "Platform/Window.h"

namespace zorvan::platform {
namespace {

Json StoredForm(const Reminder& reminder) {
    return {{"id", reminder.id},
            {"deliveryTime", reminder.deliveryTime},
            {"title", reminder.title},
            {"subtitle", reminder.subtitle},
            {"body", reminder.body},
            {"data", reminder.data},
            {"badgeNumber", reminder.badgeNumber},
            {"smallIcon", reminder.smallIcon},
            {"largeIcon", reminder.largeIcon}};
}

Reminder ReminderFrom(const Json& stored) {
    // Only the id is required, and `at` throws without it. Whatever else is absent gets a default.
    return {.id = stored.at("id"),
            .title = stored.value("title", ""),
            .subtitle = stored.value("subtitle", ""),
            .body = stored.value("body", ""),
            .data = stored.value("data", ""),
            .badgeNumber = stored.value("badgeNumber", -1),
            .smallIcon = stored.value("smallIcon", ""),
            .largeIcon = stored.value("largeIcon", ""),
            .deliveryTime = stored.value("deliveryTime", std::int64_t{0})};
}

void RecordReminderCall(std::string_view call, const Json& arguments = nullptr) {
    device.serviceLog->Record("reminders", call, arguments);
}

}  // namespace

FileReminders::FileReminders(std::unique_ptr<Notifier> notifier)
    : file_(device.facts.dataFolder / "reminders.json"), notifier_(std::move(notifier)) {
    ReadJsonFile(file_, [this](const Json& file) {
        for (const Json& stored : file.at("scheduled")) scheduled_[stored.at("id")] = ReminderFrom(stored);
        if (file.contains("tapped")) tapped_ = ReminderFrom(file["tapped"]);
    });
}

void FileReminders::RegisterChannel(const ReminderChannel& channel) {
    RecordReminderCall("RegisterChannel", {{"id", channel.id},
                                           {"name", channel.name},
                                           {"description", channel.description},
                                           {"importance", channel.importance}});
    // The first channel registered serves every reminder, and later ones are only logged.
    if (!channel_) channel_ = channel;
}

void FileReminders::Schedule(const Reminder& reminder) {
    RecordReminderCall("Schedule", StoredForm(reminder));
    // An id that is already scheduled gets the new reminder in place of the old.
    scheduled_[reminder.id] = reminder;
    Save();
}

void FileReminders::Cancel(int id) {
    RecordReminderCall("Cancel", {{"id", id}});
    if (scheduled_.erase(id)) Save();
}

void FileReminders::CancelAll() {
    RecordReminderCall("CancelAll");
    if (!std::exchange(scheduled_, {}).empty()) Save();
}

void FileReminders::Dismiss(int id) {
    RecordReminderCall("Dismiss", {{"id", id}});
    Close(id);
}

// Takes the first entry again on each round, since `Close` erases it and an iterator to it would
// no longer hold.
void FileReminders::DismissAll() {
    RecordReminderCall("DismissAll");
    while (!displayed_.empty()) Close(displayed_.begin()->first);
}

std::optional<Reminder> FileReminders::TakeTapped() {
    // Fetches a tap that came in after the last round of `Watch`, or while it was not running.
    CollectTap();
    const std::optional<Reminder> tapped = std::exchange(tapped_, std::nullopt);
    RecordReminderCall("TakeTapped", tapped ? Json{{"id", tapped->id}} : Json());
    // Written at once, so that the same tap is not reported again after a restart.
    if (tapped) Save();
    return tapped;
}

void FileReminders::OnForeground() {
    RecordReminderCall("OnForeground");
    inBackground_ = false;
}

void FileReminders::OnBackground() {
    RecordReminderCall("OnBackground");
    inBackground_ = true;
    // After a quick return and a second departure, the earlier round may still be posted.
    // `watching_` is then still true, and a second chain of rounds is not started beside it.
    if (!watching_) Watch();
}

void FileReminders::Release() {
    RecordReminderCall("Release");
    inBackground_ = false;
}

void FileReminders::Watch() {
    watching_ = inBackground_;
    if (!watching_) return;
    device.dispatcher->Post([this] { Watch(); });
    if (CollectTap()) device.window->BringToFront();

    // The division drops the remainder: 25,000,000 ticks give 2, so a reminder with a delivery
    // time of 3 waits until 30,000,000.
    const std::int64_t now = device.clock->UnixTicks() / 10'000'000;
    // The map is ordered by id, so of several that are due the lowest id goes first, not the
    // oldest. The others follow one by one in later rounds.
    const auto due = std::ranges::find_if(scheduled_, [now](auto& entry) { return entry.second.deliveryTime <= now; });
    // Extracting takes the reminder out of the schedule before `Deliver` saves it, and keeps it
    // alive for the length of the call.
    if (due != scheduled_.end()) Deliver(scheduled_.extract(due).mapped());
}

void FileReminders::Deliver(const Reminder& reminder) {
    // Saved before the channel is looked at: a reminder that may not be shown is used up as well,
    // and does not come back after a restart.
    Save();
    if (!channel_ || channel_->importance == NotificationStyle::None) return;
    RecordReminderCall("Show", StoredForm(reminder));
    displayed_[reminder.id] = reminder;
    if (notifier_) notifier_->Show(reminder, *channel_);
}

bool FileReminders::CollectTap() {
    const std::optional<int> id = notifier_ ? notifier_->TakeTap() : std::nullopt;
    // A reminder dismissed in the meantime is no longer in `displayed_`, and its tap is dropped.
    if (!id || !displayed_.contains(*id)) return false;
    tapped_ = displayed_[*id];
    Save();
    return true;
}

void FileReminders::Close(int id) {
    if (displayed_.erase(id) && notifier_) notifier_->Close(id);
}

void FileReminders::Save() const {
    // The array is there even when nothing is scheduled, because the constructor reads it with
    // `at`.
    Json file = {{"scheduled", Json::array()}};
    for (const auto& [id, reminder] : scheduled_) file["scheduled"].push_back(StoredForm(reminder));
    if (tapped_) file["tapped"] = StoredForm(*tapped_);
    const Result<> saved = WriteJsonFile(file_, file);
    if (!saved) device.log->Write(Severity::Warning, "Cannot keep the reminders: " + saved.Reason());
}

}  // namespace zorvan::platform
