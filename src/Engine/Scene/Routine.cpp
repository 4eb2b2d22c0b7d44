/*
 * Resumes a coroutine once its current wait is over, and lets handles watch or stop a started one
 * without owning it.
 */
#include "Engine/Scene/Routine.h"

#include "Engine/Scene/Scheduler.h"

namespace zorvan {

Routine::~Routine() {
    if (coroutine_) coroutine_.destroy();
}

bool Routine::Advance(FramePhase phase) {
    if (coroutine_.done()) return true;
    promise_type& promise = coroutine_.promise();
    if (promise.wait && !promise.wait->IsOver(phase)) return false;
    // The wait lives in the coroutine's frame and may be gone after the resume, so the pointer is
    // dropped first.
    promise.wait = nullptr;
    coroutine_.resume();
    if (promise.exception) std::rethrow_exception(std::exchange(promise.exception, nullptr));
    return coroutine_.done();
}

bool RoutineHandle::IsRunning() const {
    const auto running = running_.lock();
    return running && running->IsLive();
}

void RoutineHandle::Stop() {
    // Only marks it, so a routine can stop itself while it runs.
    if (const auto running = running_.lock()) running->ended = true;
    running_.reset();
}

}  // namespace zorvan
