/*
 * Declares plain payloads for the event bus, some with data and some as bare signals, told apart
 * by their type alone.
 */
#pragma once

#include <string>

#include "ZorvanPlugins/Events/GEvent.h"

/// The screen, reminders and sharing.
namespace zorvan {

// Declarations are enough here: the class and the struct are used through pointers, and a scoped
// enum has a known size without its enumerators.
class NotificationController;
struct NotificationPayload_primary;
enum class Orientation;

struct GEvent_Resolution_OrientationChanged : GEvent<GEvent_Resolution_OrientationChanged> {
    Orientation NewOrientation{};
};

/// The orientation handlers have run.
struct GEvent_Resolution_OrientationChanged_After : GEvent<GEvent_Resolution_OrientationChanged_After> {
    Orientation NewOrientation{};
};

struct GEvent_Resolution_ScreenResolutionChanged : GEvent<GEvent_Resolution_ScreenResolutionChanged> {};

/// A reminder has opened the app.
struct GEVent_Not_NotificationClicked : GEvent<GEVent_Not_NotificationClicked> {
    std::string payload;
    // Borrowed, so a listener that needs it later has to copy what it wants during the raise.
    const NotificationPayload_primary* data = nullptr;
    NotificationController* controllerInstance = nullptr;
};

struct GEvent_Not_ScheduleNotifications : GEvent<GEvent_Not_ScheduleNotifications> {};

struct GEvent_Not_UnscheduleNotifications : GEvent<GEvent_Not_UnscheduleNotifications> {};

struct GEvent_Share : GEvent<GEvent_Share> {
    bool HasScreenshot = false;
};

}  // namespace zorvan
