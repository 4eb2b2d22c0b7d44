/*
 * Gets the true time from the `date` header of an HTTP response and remembers it as two offsets
 * from the device's clock. `GetOnlineTime` answers from those offsets once they are known, and
 * otherwise goes through `getNistTime` to the routine `_getNistTime`. Failures end in
 * `AnswerOffline`, so the callback still gets a time, marked `Offline`.
 */
#include "Engine/Core/Task.h"
#include "Platform/Device.h"
#include "Platform/Http.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/TimeSystem/TimeSystem.h"

namespace zorvan {
namespace {

using TimeRequest = Task<platform::HttpResponse>;

void AnswerOffline(const TimeSystem::OnlineTimeHandler& callback) {
    const Moment now = Moment::Now();
    callback({now, now, now}, TimeType::Offline);
}

/// What the server's clock showed, or one word for what went wrong.
Result<Moment> ServerTime(const TimeRequest& request) {
    // Whether the request is done comes first, since the routine can give up on one that has no
    // outcome yet.
    if (!request.IsDone() || request.Outcome().Reason() == platform::Http::TimedOut) return Failure{"timeout"};
    if (!request.Outcome() || !request.Value().Succeeded()) return Failure{"network"};
    const auto& headers = request.Value().headers;
    const auto date = headers.contains("date") ? Moment::FromHttpDate(headers.at("date")) : std::nullopt;
    if (!date) return Failure{"date_extraction"};
    return *date;
}

void AnswerFromServer(const Result<Moment>& time, const TimeSystem::OnlineTimeHandler& callback) {
    if (!time) {
        Trace::LogWarning(
            "TimeSystem: Warning when reaching Online Time, device might be offline, using local time. ERROR => " +
            time.Reason());
        return AnswerOffline(callback);
    }
    const Moment gmt(time->Ticks(), MomentKind::Unspecified), local = gmt.ToLocal();
    TimeSystem::UpdateTimeSpanOffsets(gmt, local);
    // `Offline` is left out and so takes its default, the device's time now.
    callback({gmt, local}, TimeType::GMT);
}

}  // namespace

void TimeSystem::GetOnlineTime(OnlineTimeHandler callback, bool ForceUpdate) {
    // `ForceUpdate` asks again even when the offsets are known.
    if (ForceUpdate || !onlineOffsetsUpdated) {
        return i() ? i()->getNistTime(std::move(callback)) : AnswerOffline(callback);
    }
    const Moment now = Moment::Now();
    callback({now + GMTOffset(), now + LocalOffset(), now}, TimeType::GMT);
}

void TimeSystem::getNistTime(OnlineTimeHandler callback) {
    if (platform::device.facts.timeUrl.empty() || !platform::device.http->IsReachable()) return AnswerOffline(callback);
    Start(_getNistTime(std::move(callback)));
}

Routine TimeSystem::_getNistTime(OnlineTimeHandler callback) {
    const float timeout = settings().OnlineTime_TimeOut;
    TimeRequest request;
    platform::Http::Cancel cancel;
    try {
        cancel = platform::device.http->Send({.url = platform::device.facts.timeUrl, .timeoutSeconds = timeout},
                                             request.Completer());
    } catch (const std::exception&) {
        // A request that could not be sent is answered here, and `co_return` keeps the callback
        // from being called a second time below.
        AnswerFromServer(Failure{"Send Web Request"}, callback);
        co_return;
    }
    // Counts frame time itself, so the wait does not depend on the request's own timeout alone.
    for (float counter = 0; counter <= timeout && !request.IsDone(); counter += Time::Delta()) co_await NextFrame();
    if (!request.IsDone()) cancel();
    AnswerFromServer(ServerTime(request), callback);
}

void TimeSystem::UpdateTimeSpanOffsets(Moment gmt, Moment local) {
    const Moment now = Moment::Now();
    onlineOffsetsUpdated = true;
    // If the device shows 12:00 when it is 10:05 universal and 12:05 local, the offsets are -1:55
    // and +0:05. At 15:00 on the device they give 13:05 and 15:05.
    gmtOffset = gmt - now;
    localOffset = local - now;
}

TimeState TimeSystem::CreateFakeGMTTime(std::optional<Duration> otherOffset) {
    const Moment moment = Moment::Now() + otherOffset.value_or(Duration());
    // `TimeState` takes local before universal, the reverse of `DateTime_Online`; both are a
    // `Moment`, so a swap would still compile.
    return {moment + LocalOffset(), moment + GMTOffset(), moment};
}

}  // namespace zorvan
