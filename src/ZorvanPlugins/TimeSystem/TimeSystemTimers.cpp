/*
 * Hands out timers from a pool and advances them once per frame. StartTimerWithID takes a free
 * slot, or grows the pool by one, and returns an id; stopping and pausing by id do nothing when no
 * slot holds it. A timer that runs out or is stopped stays in the pool for reuse, until
 * DestroyAndCleanUp empties it.
 */
#include <algorithm>
#include <stdexcept>

#include "ZorvanPlugins/TimeSystem/TimeSystem.h"

namespace zorvan {

void TimeSystem::InitializeTimers(int count) {
    while (count-- > 0) timerList_.push_back(std::make_shared<Timer>());
}

void TimeSystem::OnFrame() {
    if (gamePaused_) return;
    // By index and through a copy: a callback may grow the pool or empty it.
    for (std::size_t index = 0; index < timerList_.size(); ++index) {
        if (timerList_[index]->IsFree()) continue;
        const std::shared_ptr<Timer> timer = timerList_[index];
        timer->UpdateTimer();
    }
}

Timer& TimeSystem::GetTimer() {
    for (const auto& timer : timerList_) {
        if (timer->IsFree()) return *timer;
    }
    InitializeTimers(1);
    return *timerList_.back();
}

Timer* TimeSystem::FindTimer(std::uint32_t timerID) {
    const auto found = std::ranges::find(timerList_, timerID, &Timer::GetTimerID);
    return found == timerList_.end() ? nullptr : found->get();
}

Timer& TimeSystem::GetTimerWithID(std::uint32_t timerID) {
    if (Timer* timer = FindTimer(timerID)) return *timer;
    throw std::out_of_range("El ID no existe");
}

std::uint32_t TimeSystem::StartTimerWithID(float waitValue, std::any context, Timer::Handler callback) {
    // The slot still counts as free until StartTimer below, so nothing that takes a timer may run
    // in between.
    Timer& timer = GetTimer();
    timer.SetTimerActionCallback(std::move(callback));
    timer.SetContext(std::move(context));
    timer.StartTimer(waitValue, true, ++_timerID, false);
    return _timerID;
}

void TimeSystem::StopTimerWithID(std::uint32_t timerID, Timer::Handler callback) {
    if (Timer* timer = FindTimer(timerID)) timer->StopTimer(std::move(callback));
}

void TimeSystem::PauseTimerWithID(std::uint32_t timerID, bool isPaused) {
    if (Timer* timer = FindTimer(timerID)) timer->PauseTimer(isPaused);
}

void TimeSystem::PauseAllTimers(bool isPaused) {
    for (const auto& timer : timerList_) timer->PauseTimer(isPaused);
}

void TimeSystem::StopAllTimers() {
    // StopTimer resets the slot, so the callback stored in it is dropped without being run.
    for (const auto& timer : timerList_) timer->StopTimer({});
}

void TimeSystem::DestroyAndCleanUp() {
    StopAllTimers();
    timerList_.clear();
    // The next id is 1 again, so ids kept from before must be dropped: they would name new timers.
    _timerID = 0;
}

}  // namespace zorvan
