#pragma once

#include <cstdint>

namespace zorvan::platform {

/// The wall clock and the time zone. Safe on any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Steps of 100 ns since 1970-01-01 UTC.
    virtual std::int64_t UnixTicks() const = 0;
    /// Seconds by which local time is ahead of UTC at that moment.
    virtual int UtcOffset(std::int64_t unixSeconds) const = 0;
};

}  // namespace zorvan::platform
