#pragma once

#include <any>
#include <cstdint>
#include <limits>

#include "Engine/Core/Callback.h"

namespace zorvan {

/// One of the time service's pooled timers. It counts game time and calls back once. Callers hold only its id.
class Timer {
public:
    using Handler = Callback<Timer&>;

    void StartTimer(float waitValue, bool isActive, std::uint32_t timerID, bool cannotBePaused);
    /// Frees the timer, and then calls `callback` with it.
    void StopTimer(Handler callback);
    void PauseTimer(bool isPaused);
    /// Counts this frame.
    void UpdateTimer();
    /// Lets go of the callback and the context.
    void Destroy();

    void SetContext(std::any context) { Context = std::move(context); }
    void SetTimerActionCallback(Handler callback) { callback_ = std::move(callback); }

    /// 0 while the timer is free.
    std::uint32_t GetTimerID() const { return idTimer_; }
    float GetCurrentTime() const { return _currentTime; }
    float GetWaittingTimer() const { return _waitTime; }
    /// Neither counting nor paused.
    bool IsFree() const { return !isActive_ && _waitTime == FreeMarker; }

    bool CannotBePaused = false;
    /// The starter's own; the service never reads it.
    std::any Context;

private:
    static constexpr float FreeMarker = std::numeric_limits<float>::max();

    std::uint32_t idTimer_ = 0;
    float _waitTime = FreeMarker, _currentTime = 0;
    bool isActive_ = false;
    Handler callback_;
};

}  // namespace zorvan
