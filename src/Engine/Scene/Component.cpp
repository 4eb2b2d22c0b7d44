/*
 * Drives a component through its hooks and starts its delayed actions as routines. `WakeIfDue` has
 * to come before `UpdateLiveness`, which treats a component that has not woken as not live.
 * `UpdateLiveness` compares the wanted state with `live_` and runs a hook only on a change.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Scheduler.h"

namespace zorvan {
namespace {

// Both parameters are taken by value, so they live in the coroutine's frame. References could
// dangle once it is suspended.
Routine RunAfter(auto wait, std::function<void()> action) {
    co_await wait;
    action();
}

}  // namespace

Rect& Component::GetRect() const {
    return object_->rect;
}

void Component::SetEnabled(bool enabled) {
    // Stops the routines here too, because `UpdateLiveness` returns early for a component that was
    // not live.
    if (std::exchange(enabled_, enabled) && !enabled) StopRoutines();
    UpdateLiveness();
}

void Component::Destroy() {
    object_->Remove(*this);
}

RoutineHandle Component::Start(Routine routine) {
    return Scheduler::StartRoutine(*this, std::move(routine));
}

RoutineHandle Component::After(float gameSeconds, std::function<void()> action) {
    return Start(RunAfter(Seconds(gameSeconds), std::move(action)));
}

RoutineHandle Component::AfterReal(float realSeconds, std::function<void()> action) {
    return Start(RunAfter(RealSeconds(realSeconds), std::move(action)));
}

RoutineHandle Component::AfterFrame(std::function<void()> action) {
    return Start(RunAfter(NextFrame(), std::move(action)));
}

RoutineHandle Component::When(std::function<bool()> condition, std::function<void()> action) {
    return Start(RunAfter(Until(std::move(condition)), std::move(action)));
}

void Component::Run(void (Component::*hook)()) {
    Guarded(object_->Name(), [&] { (this->*hook)(); });
}

void Component::WakeIfDue() {
    // `awake_` is set only once the other tests have passed, and before the hook runs, so a nested
    // call cannot wake the component twice.
    if (doomed_ || !object_->IsActiveInTree() || std::exchange(awake_, true)) return;
    Run(&Component::OnWake);
}

void Component::UpdateLiveness() {
    const bool live = awake_ && enabled_ && !doomed_ && object_->IsActiveInTree();
    // The new state is stored before the hooks run, so a hook that changes it again compares with
    // the current one.
    if (live == std::exchange(live_, live)) return;
    if (live) {
        if (!started_) Scheduler::QueueStart(*this);
        if (hasFrameHook_) Scheduler::AddFrameHook(*this);
        Run(&Component::OnEnable);
    } else {
        StopRoutines();
        if (hasFrameHook_) Scheduler::RemoveFrameHook(*this);
        Run(&Component::OnDisable);
    }
}

Routine Tween(float gameSeconds, std::function<void(float)> step) {
    // A duration of 0 skips the loop, and with it the division. One second in frames of 0.4 gives
    // 0, 0.4, 0.8 and then 1.
    for (float elapsed = 0; elapsed < gameSeconds; elapsed += Time::Delta()) {
        step(elapsed / gameSeconds);
        co_await NextFrame();
    }
    step(1);
}

}  // namespace zorvan
