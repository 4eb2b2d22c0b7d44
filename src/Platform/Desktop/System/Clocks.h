#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "Platform/Clock.h"

namespace zorvan::platform {

/// The computer's clock, in the time zone of `TZ`.
class SystemClock : public Clock {
public:
    std::int64_t UnixTicks() const override;
    int UtcOffset(std::int64_t unixSeconds) const override;
};

/// A clock that moves only when told to, in the time zone of `TZ`.
class SteppedClock : public SystemClock {
public:
    explicit SteppedClock(std::int64_t unixTicks) : ticks_(unixTicks) {}

    std::int64_t UnixTicks() const override { return ticks_; }
    void Advance(double seconds);

private:
    std::atomic<std::int64_t> ticks_;
};

/// As in "2030-01-10T12:00:00Z".
std::string ToTimestamp(std::int64_t unixTicks);
/// The ticks of such a text, or nothing when it is none.
std::optional<std::int64_t> FromTimestamp(const std::string& text);

}  // namespace zorvan::platform
