#pragma once

#include "core/runtime/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Core {

// Whether a date is the device's local time, UTC, or not marked.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time in 100-nanosecond ticks since 0001-01-01 00:00
// (proleptic Gregorian), with a time-zone mark. Saved records store dates in
// exactly this tick unit. Comparison looks at the ticks only, not the mark.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    // 1970-01-01 00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Throws ArgumentOutOfRangeException for parts that make no date.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // Throws ArgumentOutOfRangeException("ticks") outside 0..MaxTicks.
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return FromTicks(MaxTicks); }
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return FromTicks(value._ticks, kind); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Win32 file times: 100-nanosecond intervals since 1601-01-01 00:00 UTC.
    // Throws ArgumentOutOfRangeException("fileTime") for a value no date has.
    static DateTime FromFileTimeUtc(std::int64_t fileTime);
    static DateTime FromFileTime(std::int64_t fileTime);
    // The 64-bit binary form saved records keep: a local time as its UTC
    // ticks with the top bit set, a UTC time with bit 62, an unmarked one as
    // its bare ticks. Reading a local form gives the reader's local time.
    // Ticks past MaxTicks make no date: FromBinary throws
    // ArgumentException("dateData"), TryFromBinary gives none (for saved bytes).
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);
    static std::optional<DateTime> TryFromBinary(std::int64_t binary);
    // A date not marked local is taken as UTC. Throws for dates before 1601.
    std::int64_t ToFileTimeUtc() const;
    // A date not marked UTC is taken as local.
    std::int64_t ToFileTime() const;

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    int DayOfYear() const;
    Core::DayOfWeek DayOfWeek() const;
    // Midnight of the same day, same mark.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    // Each throws ArgumentOutOfRangeException when the result leaves the range.
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is cut to the new month's length (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // Through the device's time zone (LocalTimeZone). A UTC date stays as it
    // is in ToUniversalTime, a local one in ToLocalTime; an unmarked date is
    // taken as local by ToUniversalTime and as UTC by ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Invariant text "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return AddTicks(-value.Ticks()); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {}
    void DateParts(int& year, int& month, int& day) const;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace Corvane::Core
