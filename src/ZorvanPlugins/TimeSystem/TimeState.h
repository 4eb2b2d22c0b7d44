#pragma once

#include <cstdint>

#include "Engine/Core/Moment.h"

namespace zorvan {

class JsonFields;

/// Which clock an answer comes from: the device's alone, or the network's.
enum class TimeType { Offline, Local, GMT };

/// The time as the network tells it, universal and local, beside the device's own.
struct DateTime_Online {
    Moment GMT, Local;
    Moment Offline = Moment::Now();
};

/// A remembered moment, kept three ways so that it can be judged with or without a network.
class TimeState {
public:
    /// Now, by the device's clock; the local moment is universal too.
    TimeState() : TimeState(Moment::UtcNow(), Moment::UtcNow()) {}
    TimeState(Moment localtime, Moment gmttime, Moment offlinetime = Moment::Now())
        : LocalTime(localtime), OfflineTime(offlinetime), GMTTime(gmttime) {}
    explicit TimeState(const DateTime_Online& o) : TimeState(o.Local, o.GMT, o.Offline) {}

    /// The same moment on all three clocks.
    static TimeState Thrice(Moment moment) { return {moment, moment, moment}; }
    /// A missing `TimeState` is saved as this: three zeros.
    static TimeState Blank() { return Thrice({}); }

    Moment GetTime(bool Local, bool AvoidOnline) const {
        return AvoidOnline ? OfflineTime : Local ? LocalTime : GMTTime;
    }

    TimeState operator+(Duration span) const { return {LocalTime + span, GMTTime + span, OfflineTime + span}; }
    TimeState operator-(Duration span) const { return *this + -span; }
    /// The order of the operands makes no difference, also to a subtraction.
    friend TimeState operator+(Duration span, const TimeState& state) { return state + span; }
    friend TimeState operator-(Duration span, const TimeState& state) { return state - span; }

    void Fields(JsonFields& field);
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    Moment LocalTime, OfflineTime, GMTTime;

private:
    /// The first is the offline moment.
    std::int64_t _sessionFinished_binary = 0, _LocalLong = 0, _GMTLong = 0;
};

}  // namespace zorvan
