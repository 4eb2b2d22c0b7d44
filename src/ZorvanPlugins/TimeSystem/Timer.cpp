/*
 * Counts one timer up to its wait time, then resets it to the free state and runs its callback.
 */
#include "ZorvanPlugins/TimeSystem/Timer.h"

#include "Engine/Core/Time.h"

namespace zorvan {

void Timer::StartTimer(float waitValue, bool isActive, std::uint32_t timerID, bool cannotBePaused) {
    _waitTime = waitValue;
    _currentTime = 0;
    isActive_ = isActive;
    idTimer_ = timerID;
    CannotBePaused = cannotBePaused;
}

void Timer::StopTimer(Handler callback) {
    *this = Timer();
    callback(*this);
}

void Timer::PauseTimer(bool isPaused) {
    // Without the IsFree check, unpausing would set a free slot counting.
    if (!CannotBePaused && !IsFree()) isActive_ = !isPaused;
}

void Timer::UpdateTimer() {
    if (!isActive_) return;
    _currentTime += Time::Delta();
    // Passed as a copy, because the reset in StopTimer wipes `callback_`.
    if (_waitTime <= _currentTime) StopTimer(callback_);
}

void Timer::Destroy() {
    callback_ = {};
    Context.reset();
}

}  // namespace zorvan
