#pragma once

#include <stdexcept>
#include <string>

#include "Engine/Core/Event.h"

namespace zorvan {

/// The callback of events that carry nothing.
using GenericHandler = Action;

/// Base of every payload of the event bus. Each payload type `T` has its own listeners:
///
///     GEvent_Share::RegisterListener(this, &Analytics::OnShare);
///     GEvent_Share{.HasScreenshot = true}.FireEvent();
///
/// A payload lives for one raise, and so do the things that it points to. Main thread only.
template <class T>
class GEvent {
public:
    using EventListener = Callback<T&>;

    /// Free text for whoever is debugging.
    std::string Description;
    bool UserEvent = true;

    /// Each takes what an `EventListener` is made of.
    static void RegisterListener(auto... listener) { listeners.Add(std::move(listener)...); }
    static void UnregisterListener(auto... listener) { listeners.Remove(listener...); }
    static void UnregisterAll(const Tracked* owner) { listeners.RemoveAll(owner); }

    /// Calls the listeners in the order they registered. An exception from one ends the raise and reaches the caller.
    void FireEvent() {
        if (std::exchange(hasFired, true)) {
            throw std::logic_error("This event has already fired, to prevent infinite loops you can't refire an event");
        }
        listeners.Raise(static_cast<T&>(*this));
    }

    void FireEvent(std::string description) {
        Description = std::move(description);
        FireEvent();
    }

private:
    static inline Event<T&> listeners;

    bool hasFired = false;
};

struct DebugEvent : GEvent<DebugEvent> {
    int VerbosityLevel = 0;
};

}  // namespace zorvan
