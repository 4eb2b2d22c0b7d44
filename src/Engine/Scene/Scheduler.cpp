/*
 * Runs start hooks, frame hooks and routines for components. Starts wait in a queue that is
 * emptied by each run, frame hooks stay listed until removed, and routines stay until they are no
 * longer live. Hooks and routines may start further work while these lists are being walked, so
 * the loops go by index or a fixed count.
 */
#include "Engine/Scene/Scheduler.h"

#include <vector>

#include "Engine/Core/LiveList.h"
#include "Engine/Core/Log.h"

namespace zorvan {
namespace {

std::vector<Handle<Component>> awaitingStart;
LiveList<Component> withFrameHooks;
std::vector<std::shared_ptr<RunningRoutine>> runningRoutines;

void AdvanceRoutine(RunningRoutine& running, FramePhase phase) {
    try {
        // An exception ends this routine alone; the others still get their turn.
        if (running.IsLive() && running.routine.Advance(phase)) running.ended = true;
    } catch (...) {
        running.ended = true;
        Log::CurrentException("a routine");
    }
}

}  // namespace

bool RunningRoutine::IsLive() const {
    // The generation was noted at the start, so changing the owner's number ends all its earlier
    // routines at once.
    return !ended && owner && owner->routineGeneration_ == generation;
}

void Scheduler::QueueStart(Component& component) {
    awaitingStart.emplace_back(component);
}

void Scheduler::RunStartHooks() {
    // A start hook can activate more components, which join the end of the list.
    for (std::size_t i = 0; i < awaitingStart.size(); ++i) {
        Component* component = awaitingStart[i].Get();
        // `started_` is set last, so a component that is not live stays unstarted and has to be
        // queued again. One queued twice starts once.
        if (!component || !component->IsLive() || std::exchange(component->started_, true)) continue;
        component->Run(&Component::OnStart);
    }
    awaitingStart.clear();
}

void Scheduler::AddFrameHook(Component& component) {
    withFrameHooks.Add(&component);
}
void Scheduler::RemoveFrameHook(Component& component) {
    withFrameHooks.Remove(&component);
}

void Scheduler::RunFrameHooks() {
    withFrameHooks.ForEach([](Component& component) {
        // A component can be listed before its start hook has run; until then it gets no frames.
        if (component.started_) component.Run(&Component::OnFrame);
    });
}

RoutineHandle Scheduler::StartRoutine(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), owner, owner.routineGeneration_);
    runningRoutines.push_back(running);
    // Runs up to the first unfinished wait before the caller gets its handle.
    AdvanceRoutine(*running, FramePhase::Update);
    return RoutineHandle(running);
}

void Scheduler::RunRoutines(FramePhase phase) {
    // Routines started during this pass have already had their first run in `StartRoutine`, so the
    // count leaves them for the next phase. Ended ones are erased after the loop, so the indices
    // hold.
    for (std::size_t i = 0, count = runningRoutines.size(); i < count; ++i) AdvanceRoutine(*runningRoutines[i], phase);
    std::erase_if(runningRoutines, [](const auto& running) { return !running->IsLive(); });
}

void Scheduler::Clear() {
    awaitingStart.clear();
    runningRoutines.clear();
}

}  // namespace zorvan
