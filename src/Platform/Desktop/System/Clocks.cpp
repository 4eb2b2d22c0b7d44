#include "Platform/Desktop/System/Clocks.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace zorvan::platform {
namespace {

constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr const char* TimestampFormat = "%Y-%m-%dT%H:%M:%SZ";

/// Without `TZ` each look at the zone costs a system call, and a save asks thousands of times: once a second will do.
void FollowTimeZone() {
    thread_local std::time_t lastLook = 0;
    const std::time_t now = std::time(nullptr);
    if (std::exchange(lastLook, now) != now || std::getenv("TZ")) ::tzset();
}

}  // namespace

std::int64_t SystemClock::UnixTicks() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffset(std::int64_t unixSeconds) const {
    FollowTimeZone();
    const std::time_t moment = unixSeconds;
    std::tm local{};
    return ::localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void SteppedClock::Advance(double seconds) {
    ticks_ += std::llround(seconds * TicksPerSecond);
}

std::string ToTimestamp(std::int64_t unixTicks) {
    const std::time_t moment = unixTicks / TicksPerSecond;
    std::tm parts{};
    ::gmtime_r(&moment, &parts);
    std::array<char, 32> text;
    return {text.data(), std::strftime(text.data(), text.size(), TimestampFormat, &parts)};
}

std::optional<std::int64_t> FromTimestamp(const std::string& text) {
    std::tm parts{};
    if (!::strptime(text.c_str(), TimestampFormat, &parts)) return {};
    const std::int64_t ticks = ::timegm(&parts) * TicksPerSecond;
    // The way back catches 30 February and anything after the Z.
    if (ToTimestamp(ticks) != text) return {};
    return ticks;
}

}  // namespace zorvan::platform
