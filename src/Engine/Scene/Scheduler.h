#pragma once

#include "Engine/Scene/Component.h"

namespace zorvan {

/// A routine in the scheduler's care.
struct RunningRoutine {
    Routine routine;
    Handle<Component> owner;
    /// The owner stops all of its routines by moving on to the next generation.
    unsigned generation = 0;
    bool ended = false;

    bool IsLive() const;
};

/// Runs the start hooks, frame hooks and routines of all components. For the engine's own use.
class Scheduler {
public:
    static void QueueStart(Component& component);
    static void RunStartHooks();

    static void AddFrameHook(Component& component);
    static void RemoveFrameHook(Component& component);
    static void RunFrameHooks();

    static RoutineHandle StartRoutine(Component& owner, Routine routine);
    static void RunRoutines(FramePhase phase);

    /// Frees every routine.
    static void Clear();
};

}  // namespace zorvan
