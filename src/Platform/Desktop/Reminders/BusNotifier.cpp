/*
 * Shows reminders through the desktop's notification service on the session bus, and learns from
 * its signals which one was tapped. Connecting and asking block, so `Show` does both on a
 * dispatcher thread and posts the answer back to `OnShown`. The map of numbers ties the two halves
 * together: an entry is made before the desktop is asked, filled in when it answers, and removed
 * by `Close`. The first answer also sets `bus_` and the subscription, and from then on `TakeTap`
 * has signals to collect.
 */
#include <map>
#include <utility>

#include <gio/gio.h>

#include "Platform/Desktop/Owned.h"
#include "Platform/Desktop/Reminders/Notifier.h"
#include "Platform/Desktop/System/Environment.h"
#include "Platform/Desktop/System/LateLibrary.h"
#include "Platform/Device.h"
#include "Platform/Dispatcher.h"

namespace zorvan::platform {
namespace {

constexpr auto NotificationService = "org.freedesktop.Notifications";
constexpr auto NotificationObject = "/org/freedesktop/Notifications";
constexpr int BusTimeoutMilliseconds = 2000;

// clang-format off
#define ZORVAN_GIO_FUNCTIONS(X) \
    X(g_bus_get_sync) \
    X(g_dbus_connection_call) \
    X(g_dbus_connection_call_sync) \
    X(g_dbus_connection_set_exit_on_close) \
    X(g_dbus_connection_signal_subscribe) \
    X(g_dbus_connection_signal_unsubscribe)
// clang-format on

/// The functions of GIO that we call, which few games need: it is loaded with the first reminder that is shown.
struct GioLibrary {
    ZORVAN_GIO_FUNCTIONS(ZORVAN_LATE_FUNCTION)
};

/// Null when GIO cannot be loaded. From any thread.
const GioLibrary* Gio() {
    const Result<>& loaded = LoadLate<GioLibrary>(
        "libgio-2.0.so.0", [](LateLibrary& library, GioLibrary& table) { ZORVAN_GIO_FUNCTIONS(ZORVAN_FIND_LATE) });
    return loaded ? &LateTable<GioLibrary>() : nullptr;
}

using Bus = std::shared_ptr<GDBusConnection>;

/// Null without a desktop session. Left to itself, GLib would start a bus.
Bus ConnectToSession() {
    std::error_code error;
    // Either the variable or the socket is enough. The error code keeps a missing folder from
    // throwing, so that it simply counts as no bus.
    const bool exists = !EnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").empty() ||
                        std::filesystem::is_socket(Path(g_get_user_runtime_dir()) / "bus", error);
    const GioLibrary* gio = exists ? Gio() : nullptr;
    GDBusConnection* connection = gio ? gio->g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr) : nullptr;
    if (!connection) return nullptr;
    // GLib ends the process by default when a connection from `g_bus_get_sync` is closed by the
    // other side. Losing the bus must not take the game along.
    gio->g_dbus_connection_set_exit_on_close(connection, false);
    return {connection, &g_object_unref};
}

// The variant comes back with a floating reference, which the call it is passed to takes over, so
// nobody has to free it. A subtitle becomes the first line of the body: "A" and "B" give "A", a
// line break and "B", while an empty subtitle adds no blank line.
GVariant* NotifyArguments(const Reminder& reminder, const ReminderChannel& channel) {
    const guchar urgency = channel.importance == NotificationStyle::NoSound ? 0 : 1;
    const std::string body = reminder.subtitle.empty() ? reminder.body : reminder.subtitle + '\n' + reminder.body;
    // The action "default" is a tap on the notification itself.
    return g_variant_new_parsed(
        "(%s, uint32 0, %s, %s, %s, ['default', %s], {'urgency': <%y>, 'suppress-sound': <%b>}, -1)",
        channel.name.c_str(), reminder.largeIcon.c_str(), reminder.title.c_str(), body.c_str(), channel.name.c_str(),
        urgency, urgency == 0);
}

/// Blocks. Gives the number under which the desktop shows it, or 0.
guint32 Notify(const Bus& bus, const Reminder& reminder, const ReminderChannel& channel) {
    // The reply is null when the call fails or takes longer than two seconds, and the number then
    // stays 0.
    const Owned<GVariant, g_variant_unref> reply(Gio()->g_dbus_connection_call_sync(
        bus.get(), NotificationService, NotificationObject, NotificationService, "Notify",
        NotifyArguments(reminder, channel), G_VARIANT_TYPE("(u)"), {}, BusTimeoutMilliseconds, nullptr, nullptr));
    guint32 number = 0;
    if (reply) g_variant_get(reply.get(), "(u)", &number);
    return number;
}

class BusNotifier : public Notifier {
public:
    ~BusNotifier() override {
        // The subscription holds a bare pointer to this object, so it has to end first. `bus_` is
        // set only together with it.
        if (bus_) Gio()->g_dbus_connection_signal_unsubscribe(bus_.get(), subscription_);
    }

    void Show(const Reminder& reminder, const ReminderChannel& channel) override {
        // The entry has to exist before the work is handed off: `OnShown` takes a missing one to
        // mean that the reminder was closed meanwhile. Showing an id again forgets the number it
        // had.
        numbers_[reminder.id] = 0;
        // Both arguments are copied, since the references may be gone by the time the other thread
        // runs.
        device.dispatcher->Offload([this, reminder, channel] {
            const Bus bus = ConnectToSession();
            const guint32 number = bus ? Notify(bus, reminder, channel) : 0;
            if (number) device.dispatcher->Post([this, bus, id = reminder.id, number] { OnShown(bus, id, number); });
        });
    }

    void Close(int reminderId) override {
        const auto shown = numbers_.extract(reminderId);
        // At 0 the desktop has not given a number yet, and there is nothing to name in a call.
        // Removing the entry is enough, because `OnShown` then closes the notification as soon as
        // its number is known.
        if (shown && shown.mapped()) CloseNotification(shown.mapped());
    }

    // Signals wait in the default main context until it is iterated, which happens here without
    // blocking. If several taps arrive between two calls, the last one is reported.
    std::optional<int> TakeTap() override {
        while (bus_ && g_main_context_iteration(nullptr, false)) continue;
        return std::exchange(tapped_, std::nullopt);
    }

private:
    void OnShown(const Bus& bus, int reminderId, guint32 number) {
        // This comes before the check below, because `CloseNotification` needs `bus_`.
        if (!bus_) Subscribe(bus);
        // It may have been closed while the desktop was being asked.
        if (!numbers_.contains(reminderId)) return CloseNotification(number);
        numbers_[reminderId] = number;
    }

    void Subscribe(const Bus& bus) {
        bus_ = bus;
        // GLib delivers the signal in the main context of the thread that subscribes. That is why
        // this is done from the posted half of `Show` and not on the thread that connected.
        subscription_ = Gio()->g_dbus_connection_signal_subscribe(bus.get(), NotificationService, NotificationService,
                                                                  "ActionInvoked", NotificationObject, nullptr, {},
                                                                  &OnActionInvoked, this, nullptr);
    }

    // Needs `bus_`, which is set whenever a number other than 0 is known. Nobody waits for the
    // answer, so a failure goes unnoticed.
    void CloseNotification(guint32 number) {
        Gio()->g_dbus_connection_call(bus_.get(), NotificationService, NotificationObject, NotificationService,
                                      "CloseNotification", g_variant_new("(u)", number), nullptr, {},
                                      BusTimeoutMilliseconds, nullptr, nullptr, nullptr);
    }

    static void OnActionInvoked(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                                GVariant* arguments, gpointer self) {
        // `g_variant_get` requires the format to match, so a signal of another shape is dropped
        // first.
        if (!g_variant_is_of_type(arguments, G_VARIANT_TYPE("(us)"))) return;
        guint32 invoked = 0;
        g_variant_get(arguments, "(u&s)", &invoked, nullptr);
        auto& notifier = *static_cast<BusNotifier*>(self);
        // The signal reaches us for notifications of other programs too. Their numbers match no
        // entry and change nothing.
        for (const auto& [reminderId, number] : notifier.numbers_) {
            if (number == invoked) notifier.tapped_ = reminderId;
        }
    }

    Bus bus_;
    guint subscription_ = 0;
    /// The desktop's number for each reminder on display; 0 until it has answered.
    std::map<int, guint32> numbers_;
    std::optional<int> tapped_;
};

}  // namespace

std::unique_ptr<Notifier> OpenDesktopNotifier() {
    return std::make_unique<BusNotifier>();
}

}  // namespace zorvan::platform
