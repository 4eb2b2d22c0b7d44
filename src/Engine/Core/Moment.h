#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

/// A length of time in ticks of 100 ns. It saturates at the span of the calendar, so sums never overflow.
class Duration {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    constexpr Duration() = default;
    static Duration FromTicks(std::int64_t ticks);
    static Duration FromSeconds(double seconds);
    static Duration FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static Duration FromHours(double hours) { return FromSeconds(hours * 3600); }
    static Duration FromDays(double days) { return FromSeconds(days * 86400); }

    std::int64_t Ticks() const { return ticks_; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    /// The parts of "days, hours:minutes:seconds", each with the sign of the whole.
    int Days() const { return static_cast<int>(ticks_ / TicksPerSecond / 86400); }
    int Hours() const { return static_cast<int>(ticks_ / TicksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / TicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }

    Duration operator+(Duration other) const { return FromTicks(ticks_ + other.ticks_); }
    Duration operator-(Duration other) const { return FromTicks(ticks_ - other.ticks_); }
    Duration operator-() const { return FromTicks(-ticks_); }
    auto operator<=>(const Duration&) const = default;

private:
    std::int64_t ticks_ = 0;
};

enum class MomentKind { Unspecified, Utc, Local };

/// A day of the calendar and a time on it.
struct CalendarTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

/// What a wall clock shows, in ticks since the year 1, and which clock that is. Clamped to the years 1 to 9999.
/// Comparisons and differences look at the ticks alone: convert moments of different kinds first.
class Moment {
public:
    constexpr Moment() = default;
    Moment(std::int64_t ticks, MomentKind kind);

    /// The device's clock. Two reads always differ.
    static Moment Now();
    static Moment UtcNow();
    /// Nothing for a day or time that does not exist.
    static std::optional<Moment> FromCalendar(CalendarTime time, MomentKind kind);
    /// Reads "Thu, 10 Jan 2030 12:00:00 GMT".
    static std::optional<Moment> FromHttpDate(std::string_view text);

    /// The stored form: the kind in the top two bits, and a local moment as its universal ticks.
    static Moment FromBinary(std::int64_t binary);
    std::int64_t ToBinary() const;
    /// Ticks since 1601-01-01 UTC.
    static Moment FromFileTime(std::int64_t fileTime);
    std::int64_t ToFileTime() const;

    std::int64_t Ticks() const { return ticks_; }
    MomentKind Kind() const { return kind_; }
    /// An unspecified moment counts as being of the other kind.
    Moment ToLocal() const;
    Moment ToUtc() const;
    /// Midnight at the start of its day.
    Moment Date() const;
    CalendarTime Calendar() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    /// As in "2030-01-10 12:00:00".
    std::string ToString() const;

    Moment operator+(Duration span) const { return {ticks_ + span.Ticks(), kind_}; }
    Moment operator-(Duration span) const { return *this + -span; }
    Duration operator-(Moment other) const { return Duration::FromTicks(ticks_ - other.ticks_); }
    bool operator==(const Moment& other) const { return ticks_ == other.ticks_; }
    auto operator<=>(const Moment& other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    MomentKind kind_ = MomentKind::Unspecified;
};

}  // namespace zorvan
