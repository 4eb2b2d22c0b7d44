#include "ZorvanPlugins/DailyGift/DailyGiftManager.h"
#include "ZorvanPlugins/DailyGift/DailyGiftSettings.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/TimeSystem/TimeSystem.h"

namespace zorvan {
namespace {

TimeState& GiftStamp() {
    return GameFlow::CurrentProfile()->LastGivenGiftTime();
}

bool& GiftStampIsOnline() {
    return GameFlow::CurrentProfile()->DailyGiftOnlineTime;
}

/// Whether the device's clock is to judge the stamp. A stamp ahead of the clock that it is read on would keep the gift
/// away for as long: online it came from a wrong answer of the time server, and the device's clock judges instead; on
/// the device's clock, which has been turned back, it is taken as now. So no clock keeps a gift away beyond its period.
bool JudgesOnTheDevice(const TimeState& now, bool avoidOnline) {
    TimeState& stamp = GiftStamp();
    if (!avoidOnline && stamp.GMTTime <= now.GMTTime) return false;
    stamp.OfflineTime = std::min(stamp.OfflineTime, now.OfflineTime);
    return true;
}

}  // namespace

void DailyGiftManager_Template::AskForTime(Callback<const DateTime_Online&, bool> handler) {
    waitingForTime_.Add(std::move(handler));
    if (std::exchange(askingForTime_, true)) return;
    TimeSystem::GetOnlineTime({this, [this](const DateTime_Online& time, TimeType type) {
                                   askingForTime_ = false;
                                   waitingForTime_.RaiseOnce(time, type != TimeType::Offline);
                               }});
}

void DailyGiftManager_Template::IsGiftReady(Callback<bool> callback) {
    if (GiftStampIsOnline()) {
        return AskForTime({this, [this, callback](const DateTime_Online& time, bool online) {
                               AnswerReadiness(TimeState(time), !online || !GiftStampIsOnline(), callback);
                           }});
    }
    AnswerReadiness(TimeSystem::CreateFakeGMTTime(), true, callback);
    TryTransformTimeToOnline();
}

void DailyGiftManager_Template::AnswerReadiness(const TimeState& now, bool avoidOnline,
                                                const Callback<bool>& callback) {
    // A calendar day is ready on any other date, an earlier one too.
    if (Type() == DailyGiftType::CountPeriod) avoidOnline = JudgesOnTheDevice(now, avoidOnline);
    const bool ready = isGiftReady_Time(now, GiftStamp(), avoidOnline);
    callback(ready);
    _instant_Gift_Rdy = ready;
}

bool DailyGiftManager_Template::Instant_Gift_Rdy() {
    if (_instant_Gift_Rdy) return *_instant_Gift_Rdy;
    IsGiftReady({});
    return false;
}

bool DailyGiftManager_Template::isGiftReady_Time(const TimeState& tnow, const TimeState& tthen, bool AvoidOnline) {
    const Moment now = tnow.GetTime(false, AvoidOnline), then = tthen.GetTime(false, AvoidOnline);
    if (Type() == DailyGiftType::CountPeriod) return now - then >= SecondsToTimeSpan(GiftPeriod());
    const bool skippedADay = now.Date() - then.Date() > Duration::FromDays(1);
    if (skippedADay && ResetOnFail() > 0) GameFlow::CurrentProfile()->NextGiftIndex = 0;
    return now.Date() != then.Date();
}

void DailyGiftManager_Template::UpdateLastGivenTime() {
    // At once, so that a quit before online time answers cannot bring the same day's gift twice.
    GiftStamp() = GiftStamp() + (Moment::Now() - GiftStamp().OfflineTime);
    GiftStamp().OfflineTime = Moment::Now();
    GiftStampIsOnline() = false;
    DailyBlocked = true;
    AskForTime({this, [](const DateTime_Online& time, bool online) {
                    if (online) GiftStamp() = TimeState(time);
                    GiftStampIsOnline() = online;
                    DailyBlocked = false;
                }});
}

void DailyGiftManager_Template::TryTransformTimeToOnline() {
    AskForTime({this, [](const DateTime_Online& time, bool online) {
                    if (!online || GiftStampIsOnline()) return;
                    TimeState& stamp = GiftStamp();
                    // A stamp that was saved empty becomes old enough for any period of up to two days.
                    if (stamp.OfflineTime == Moment()) stamp.OfflineTime = Moment::Now() - Duration::FromHours(55);
                    const Duration age = time.Offline - stamp.OfflineTime;
                    stamp.GMTTime = time.GMT - age;
                    stamp.LocalTime = time.Local - age;
                    GiftStampIsOnline() = true;
                }});
}

Duration DailyGiftManager_Template::TimeToNextGift() const {
    return Type() == DailyGiftType::CalendarDay ? timeToNextGift_calendarday() : timeToNextGift_count();
}

Duration DailyGiftManager_Template::timeToNextGift_calendarday() const {
    Moment now = Moment::Now();
    if (GiftStampIsOnline()) now = GiftStamp().GMTTime + (now - GiftStamp().OfflineTime);
    return ClampToDays(now + Duration::FromDays(1)) - now;
}

Duration DailyGiftManager_Template::timeToNextGift_count() const {
    return GiftStamp().OfflineTime + SecondsToTimeSpan(GiftPeriod()) - Moment::Now();
}

Moment DailyGiftManager_Template::ClampToDays(Moment moment) {
    return moment.Date() + Duration::FromTicks(moment.Ticks() % (Duration::TicksPerSecond / 1000));
}

}  // namespace zorvan
