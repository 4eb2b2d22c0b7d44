/*
 * Does calendar arithmetic on a single count of ticks, from which dates, times of day and weekdays
 * follow by division. Durations and moments are clamped as they are built, so later steps can rely
 * on their range. Reading the time and converting between local and universal time both ask the
 * device's clock, which must be set by then.
 */
#include "Engine/Core/Moment.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

#include "Platform/Clock.h"
#include "Platform/Device.h"

namespace zorvan {
namespace {

constexpr std::int64_t TicksPerDay = Duration::TicksPerSecond * 86400;
// The last tick of the year 9999. It is below 2 to the power of 62, which leaves the top two bits
// free for the kind in the stored form.
constexpr std::int64_t LastTick = 3'652'059 * TicksPerDay - 1;
constexpr std::int64_t UnixEpochDay = 719'162;
constexpr std::int64_t FileTimeEpoch = 584'388 * TicksPerDay;
constexpr int KindShift = 62;

std::int64_t LocalOffsetAt(std::int64_t utcTicks) {
    const std::int64_t unixSeconds = utcTicks / Duration::TicksPerSecond - UnixEpochDay * 86400;
    return platform::device.clock->UtcOffset(unixSeconds) * Duration::TicksPerSecond;
}

}  // namespace

Duration Duration::FromTicks(std::int64_t ticks) {
    Duration span;
    // Two values within these limits add up to at most about 6.3e18, which still fits into 64
    // bits, so the operators can add first and clamp afterwards.
    span.ticks_ = std::clamp(ticks, -LastTick, LastTick);
    return span;
}

Duration Duration::FromSeconds(double seconds) {
    // Clamping lets not-a-number through, and rounding that to an integer has no defined result.
    if (std::isnan(seconds)) return {};
    return FromTicks(std::llround(std::clamp<double>(seconds * TicksPerSecond, -LastTick, LastTick)));
}

Moment::Moment(std::int64_t ticks, MomentKind kind)
    : ticks_(std::clamp<std::int64_t>(ticks, 0, LastTick)), kind_(kind) {}

Moment Moment::Now() {
    return UtcNow().ToLocal();
}

Moment Moment::UtcNow() {
    static std::int64_t lastRead = 0, repeats = 0;
    const std::int64_t read = platform::device.clock->UnixTicks();
    repeats = read == lastRead ? repeats + 1 : 0;
    lastRead = read;
    return {UnixEpochDay * TicksPerDay + Duration::FromTicks(read).Ticks() + repeats, MomentKind::Utc};
}

std::optional<Moment> Moment::FromCalendar(CalendarTime time, MomentKind kind) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    const auto date = std::chrono::year(time.year) / time.month / time.day;
    // The ranges are checked as well as `ok()`, since chrono's narrow types may not preserve
    // numbers far outside them. `ok()` catches days such as 30 February.
    if (!within(time.year, 1, 9999) || !within(time.month, 1, 12) || !within(time.day, 1, 31) || !date.ok()) return {};
    if (!within(time.hour, 0, 23) || !within(time.minute, 0, 59) || !within(time.second, 0, 59)) return {};
    const std::int64_t day = UnixEpochDay + std::chrono::sys_days(date).time_since_epoch().count();
    const int second = time.hour * 3600 + time.minute * 60 + time.second;
    return Moment(day * TicksPerDay + second * Duration::TicksPerSecond, kind);
}

std::optional<Moment> Moment::FromHttpDate(std::string_view text) {
    const std::string terminated(text);
    std::tm t{};
    const char* rest = strptime(terminated.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &t);
    // The parser returns where it stopped, so text left over after "GMT" is refused too.
    if (!rest || *rest) return {};
    return FromCalendar({t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec}, MomentKind::Utc);
}

Moment Moment::FromBinary(std::int64_t binary) {
    const std::int64_t ticks = binary & ((std::int64_t{1} << KindShift) - 1);
    // Local is 2, which sets the sign bit when shifted by 62, so a negative number holds universal
    // ticks that must be converted back. The other kinds, 0 and 1, keep their ticks as they are.
    if (binary < 0) return Moment(ticks, MomentKind::Utc).ToLocal();
    return {ticks, static_cast<MomentKind>(binary >> KindShift)};
}

std::int64_t Moment::ToBinary() const {
    const std::uint64_t ticks = kind_ == MomentKind::Local ? ToUtc().ticks_ : ticks_;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(kind_) << KindShift | ticks);
}

Moment Moment::FromFileTime(std::int64_t fileTime) {
    // The sum is clamped like any other moment, so a far too large count ends at the last tick of
    // the calendar.
    return Moment(FileTimeEpoch, MomentKind::Utc) + Duration::FromTicks(fileTime);
}

std::int64_t Moment::ToFileTime() const {
    // Negative for moments before 1601.
    return ToUtc().ticks_ - FileTimeEpoch;
}

Moment Moment::ToLocal() const {
    return kind_ == MomentKind::Local ? *this : Moment(ticks_ + LocalOffsetAt(ticks_), MomentKind::Local);
}

Moment Moment::ToUtc() const {
    if (kind_ == MomentKind::Utc) return *this;
    // The offset depends on the universal time that is being looked for; the second round settles it.
    return {ticks_ - LocalOffsetAt(ticks_ - LocalOffsetAt(ticks_)), MomentKind::Utc};
}

Moment Moment::Date() const {
    return {ticks_ - ticks_ % TicksPerDay, kind_};
}

CalendarTime Moment::Calendar() const {
    // chrono counts days from 1970, hence the shift from days since the year 1.
    const std::chrono::year_month_day date(
        std::chrono::sys_days(std::chrono::days(ticks_ / TicksPerDay - UnixEpochDay)));
    const Duration time = *this - Date();
    const auto number = [](auto part) { return static_cast<int>(static_cast<unsigned>(part)); };
    return {int(date.year()), number(date.month()), number(date.day()), time.Hours(), time.Minutes(), time.Seconds()};
}

int Moment::DayOfWeek() const {
    // Day 0, 1 January of the year 1, is a Monday in this calendar, so it has to give 1.
    return static_cast<int>((ticks_ / TicksPerDay + 1) % 7);
}

std::string Moment::ToString() const {
    const CalendarTime t = Calendar();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

}  // namespace zorvan
