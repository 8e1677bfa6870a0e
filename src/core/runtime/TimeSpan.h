/*
 * Keeps a duration as one signed 64-bit tick count, from which the parts, totals, arithmetic and
 * ordering are computed. Whole-number construction and arithmetic stay exact and constexpr, while
 * the factories taking doubles round to milliseconds. The sums are not checked for overflow, so
 * callers keep them within 64 bits.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace Corvane::Core {

// A signed duration in 100-nanosecond ticks, the unit every stored date of
// the system uses.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    // Parts need not be normalised: (0, 90, 0) equals (1, 30, 0). The 64-bit constants widen each
    // product before it can overflow an int.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : _ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Fractions are rounded to the nearest millisecond, as stored durations are.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr std::int64_t Ticks() const { return _ticks; }
    // The part getters cut toward zero and carry the sign of the whole: 36 hours gives Days 1 and
    // Hours 12, and minus 90 minutes gives Hours -1 and Minutes -30.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }
    // The totals express the whole length in one unit, fraction included: 90 minutes gives
    // TotalHours 1.5 where Hours gives 1.
    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    // Defaulted, so it also supplies ==; both compare the ticks alone.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

} // namespace Corvane::Core
