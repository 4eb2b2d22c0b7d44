/*
 * Runs the service's tick as a routine that wakes each frame and raises `OnTimerUpdate` when a
 * period has passed. `LastTickTime` holds the start of the current period and is what the next
 * tick is measured from, so `Initialize` sets it before the routine starts.
 */
#include "ZorvanPlugins/TimeSystem/TimeSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/Json/JsonFields.h"
#include "Game/Controllers/GameController.h"

namespace zorvan {
namespace {

Duration LengthOf(TimeSystemUpdatePeriodEnum period) {
    if (period == TimeSystemUpdatePeriodEnum::EveryHour) return Duration::FromHours(1);
    if (period == TimeSystemUpdatePeriodEnum::EveryMinute) return Duration::FromMinutes(1);
    return Duration::FromSeconds(1);
}

}  // namespace

void TimeSystemSettings::Fields(JsonFields& field) {
    field("TimerUpdate", TimerUpdate);
    field("OnlineTime_TimeOut", OnlineTime_TimeOut);
}

void TimeSystem::OnWake() {
    constexpr int PooledTimers = 100;
    SingletonNonPersistant::OnWake();
    InitializeTimers(PooledTimers);
    GameController::OnPauseGame.Add(this, &TimeSystem::OnPausedGame);
}

void TimeSystem::OnDisable() {
    GameController::OnPauseGame.Remove(this, &TimeSystem::OnPausedGame);
}

void TimeSystem::Initialize(std::shared_ptr<TimeSystemSettings> settings) {
    onlineOffsetsUpdated = false;
    if (settings) _s = std::move(settings);
    // Starting from the clamped time puts the first tick at the next full period.
    LastTickTime = ClampDateTimeTo(Moment::Now(), UpdatePeriod());
    Start(Tick());
}

Routine TimeSystem::Tick() {
    while (true) {
        co_await NextFrame();
        const Moment now = Moment::Now();
        const auto period = UpdatePeriod();
        if (period != TimeSystemUpdatePeriodEnum::EveryFrame && now - LastTickTime < LengthOf(period)) continue;
        // Clamping prevents drift: a tick at 5.030 s is recorded as 5.000, so the next is due at
        // 6.000. After a gap of several periods there is one tick, not several.
        LastTickTime = ClampDateTimeTo(now, period);
        // Every clock of the game runs on this routine, so a listener's exception must not end it.
        Guarded("a listener of the tick", [] { OnTimerUpdate.Raise(LastTickTime); });
    }
}

Moment TimeSystem::ClampDateTimeTo(Moment moment, TimeSystemUpdatePeriodEnum period) {
    constexpr std::int64_t TicksPerMillisecond = Duration::TicksPerSecond / 1000;
    if (period == TimeSystemUpdatePeriodEnum::EveryFrame) return moment;
    const std::int64_t excess = moment.Ticks() % LengthOf(period).Ticks();
    // The part below a millisecond stays: by the minute, 10:15:42.1234567 loses 42.123 s and
    // becomes 10:15:00.0004567.
    return moment - Duration::FromTicks(excess - excess % TicksPerMillisecond);
}

Routine TimeSystem::IWaitFor(float time, Action action) {
    co_await Seconds(time);
    action();
}

}  // namespace zorvan
