#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/TimeSystem/TimeState.h"
#include "ZorvanPlugins/TimeSystem/Timer.h"

namespace zorvan {

enum class TimeSystemUpdatePeriodEnum { EveryFrame, EverySecond, EveryMinute, EveryHour };

struct TimeSystemSettings {
    TimeSystemUpdatePeriodEnum TimerUpdate = TimeSystemUpdatePeriodEnum::EverySecond;
    /// Seconds.
    float OnlineTime_TimeOut = 5;

    void Fields(JsonFields& field);
};

/// The app's clock: a tick once a period, timers by id, delayed actions that outlast a scene, and the online time.
class TimeSystem : public SingletonNonPersistant<TimeSystem> {
public:
    using OnlineTimeHandler = Callback<DateTime_Online, TimeType>;

    static constexpr auto prefsPathFromResources = "TimeSystemSettings";

    /// Starts the tick.
    void Initialize(std::shared_ptr<TimeSystemSettings> settings);
    const TimeSystemSettings& settings() const { return *_s; }
    const TimeSystemSettings& s() const { return *_s; }
    TimeSystemUpdatePeriodEnum UpdatePeriod() const { return _s->TimerUpdate; }

    /// Raised once a period with the device's local time, clamped to the period. No pause stops it.
    static inline Event<Moment> OnTimerUpdate;
    static inline Moment LastTickTime;
    /// Takes off the whole milliseconds, seconds and minutes that are finer than `period`.
    static Moment ClampDateTimeTo(Moment moment, TimeSystemUpdatePeriodEnum period);

    /// Runs `action` after `time` seconds of game time, whatever the scene and the level's pause.
    void WaitFor(float time, Action action) { Start(IWaitFor(time, std::move(action))); }
    static Routine IWaitFor(float time, Action action);

    /// Timers count game time, and stand still while the level is paused. Ids start at 1 and are not used again.
    std::uint32_t StartTimerWithID(float waitValue, std::any context, Timer::Handler callback);
    /// These two do nothing for an id that no timer has.
    void StopTimerWithID(std::uint32_t timerID, Timer::Handler callback = {});
    void PauseTimerWithID(std::uint32_t timerID, bool isPaused);
    void PauseAllTimers(bool isPaused);
    void StopAllTimers();
    /// Empties the pool and starts the ids again.
    void DestroyAndCleanUp();
    /// A free timer; the pool grows when it has none.
    Timer& GetTimer();
    /// Throws when no timer has the id.
    Timer& GetTimerWithID(std::uint32_t timerID);

    /// Answers exactly once: inside the call when the offsets are known or there is no network, otherwise later.
    static void GetOnlineTime(OnlineTimeHandler callback, bool ForceUpdate = false);
    /// Asks the network, whatever is known.
    void getNistTime(OnlineTimeHandler callback);
    /// What to add to the device's local time for the true universal and local time; zero while unknown.
    static Duration GMTOffset() { return gmtOffset.value_or(Duration()); }
    static Duration LocalOffset() { return localOffset.value_or(Duration()); }
    static void UpdateTimeSpanOffsets(Moment gmt, Moment local);
    /// Now, or that much later, from the device's clock and the offsets, without a request.
    static TimeState CreateFakeGMTTime(std::optional<Duration> otherOffset = {});

    static inline bool onlineOffsetsUpdated = false;
    static inline std::optional<Duration> gmtOffset, localOffset;

    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void InitializeTimers(int count);
    Timer* FindTimer(std::uint32_t timerID);
    void OnPausedGame(bool paused) { gamePaused_ = paused; }
    Routine Tick();
    Routine _getNistTime(OnlineTimeHandler callback);

    std::shared_ptr<TimeSystemSettings> _s = std::make_shared<TimeSystemSettings>();
    /// Shared, so that a timer outlives a callback that empties the pool.
    std::vector<std::shared_ptr<Timer>> timerList_;
    std::uint32_t _timerID = 0;
    bool gamePaused_ = false;
};

}  // namespace zorvan
