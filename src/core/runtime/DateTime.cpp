#include "core/runtime/DateTime.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/runtime/LocalTimeZone.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Core {
namespace {

constexpr std::int64_t FileTimeOffsetTicks = 504'911'232'000'000'000; // 1601-01-01 in ticks

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int year, int month, int day) {
    static constexpr int CumulativeDays[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const std::int64_t y = year - 1;
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + CumulativeDays[month - 1] + day - 1;
    if (month > 2 && DateTime::IsLeapYear(year)) {
        ++days;
    }
    return days;
}

[[noreturn]] void ThrowBadDate() {
    throw Base::ArgumentOutOfRangeException(
        {}, "Year, Month, and Day parameters describe an un-representable DateTime.");
}

[[noreturn]] void ThrowOutOfRange(const char* param) {
    throw Base::ArgumentOutOfRangeException(
        param, "The added or subtracted value results in an un-representable DateTime.");
}

std::int64_t DateTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month)) {
        ThrowBadDate();
    }
    return DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay;
}

std::int64_t TimeTicks(int hour, int minute, int second) {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60) {
        throw Base::ArgumentOutOfRangeException(
            {}, "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond;
}

std::int64_t ClampTicks(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks);
}

} // namespace

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : _ticks(DateTicks(year, month, day)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : _ticks(DateTicks(year, month, day) + TimeTicks(hour, minute, second)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    if (millisecond < 0 || millisecond >= 1000) {
        throw Base::ArgumentOutOfRangeException(
            "millisecond", Base::Format("Valid values are between {0} and {1}, inclusive.", 0, 999));
    }
    _ticks += millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw Base::ArgumentOutOfRangeException(
            "ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
    return DateTime(ticks, kind);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        throw Base::ArgumentOutOfRangeException("month", "Month must be between one and twelve.");
    }
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

DateTime DateTime::FromFileTimeUtc(std::int64_t fileTime) {
    if (fileTime < 0 || fileTime > MaxTicks - FileTimeOffsetTicks) {
        throw Base::ArgumentOutOfRangeException("fileTime", "Not a valid Win32 FileTime.");
    }
    return DateTime(fileTime + FileTimeOffsetTicks, DateTimeKind::Utc);
}

DateTime DateTime::FromFileTime(std::int64_t fileTime) {
    return FromFileTimeUtc(fileTime).ToLocalTime();
}

std::int64_t DateTime::ToBinary() const {
    constexpr std::int64_t TicksMask = (std::int64_t{1} << 62) - 1;
    switch (Kind()) {
    case DateTimeKind::Utc:
        return Ticks() | (std::int64_t{1} << 62);
    case DateTimeKind::Local: {
        std::int64_t ticks = ToUniversalTime().Ticks();
        if (ticks < 0) {
            ticks += std::int64_t{1} << 62;
        }
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks & TicksMask) |
                                         (std::uint64_t{1} << 63));
    }
    case DateTimeKind::Unspecified:
        break;
    }
    return Ticks();
}

std::optional<DateTime> DateTime::TryFromBinary(std::int64_t binary) {
    constexpr std::int64_t TicksMask = (std::int64_t{1} << 62) - 1;
    const std::int64_t ticks = binary & TicksMask;
    const auto kind = static_cast<std::uint64_t>(binary) >> 62;
    if (ticks > MaxTicks) {
        return std::nullopt;
    }
    if (kind == 2 || kind == 3) {
        return FromTicks(ticks, DateTimeKind::Utc).ToLocalTime();
    }
    return FromTicks(ticks, kind == 1 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    if (auto date = TryFromBinary(binary)) {
        return *date;
    }
    throw Base::ArgumentException(
        "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and "
        "DateTime.MaxValue.Ticks.",
        "dateData");
}

std::int64_t DateTime::ToFileTimeUtc() const {
    const std::int64_t ticks =
        (_kind == DateTimeKind::Local ? ToUniversalTime() : *this)._ticks - FileTimeOffsetTicks;
    if (ticks < 0) {
        throw Base::ArgumentOutOfRangeException({}, "Not a valid Win32 FileTime.");
    }
    return ticks;
}

std::int64_t DateTime::ToFileTime() const {
    return ToUniversalTime().ToFileTimeUtc();
}

void DateTime::DateParts(int& year, int& month, int& day) const {
    // Civil date from a day count (Hinnant's algorithm, shifted to 0001-03-01 eras).
    std::int64_t z = _ticks / TimeSpan::TicksPerDay + 306; // days since 0000-03-01
    const std::int64_t era = z / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

int DateTime::Year() const {
    int y, m, d;
    DateParts(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    DateParts(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    DateParts(y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    int y, m, d;
    DateParts(y, m, d);
    return static_cast<int>(_ticks / TimeSpan::TicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Core::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    if (value > MaxTicks - _ticks || value < -_ticks) {
        ThrowOutOfRange("value");
    }
    return DateTime(_ticks + value, _kind);
}

namespace {
DateTime AddScaled(const DateTime& date, double value, std::int64_t ticksPerUnit) {
    const double ticks =
        std::round(value * static_cast<double>(ticksPerUnit) / TimeSpan::TicksPerMillisecond) *
        TimeSpan::TicksPerMillisecond;
    if (!(std::fabs(ticks) <= static_cast<double>(DateTime::MaxTicks))) {
        ThrowOutOfRange("value");
    }
    return date.AddTicks(static_cast<std::int64_t>(ticks));
}
} // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddScaled(*this, value, TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddScaled(*this, value, TimeSpan::TicksPerSecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddScaled(*this, value, TimeSpan::TicksPerMinute);
}
DateTime DateTime::AddHours(double value) const {
    return AddScaled(*this, value, TimeSpan::TicksPerHour);
}
DateTime DateTime::AddDays(double value) const {
    return AddScaled(*this, value, TimeSpan::TicksPerDay);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) {
        throw Base::ArgumentOutOfRangeException("months", "Months value must be between +/-120000.");
    }
    int y, m, d;
    DateParts(y, m, d);
    const int index = m - 1 + months;
    int year = y + (index >= 0 ? index / 12 : (index - 11) / 12);
    int month = ((index % 12) + 12) % 12 + 1;
    if (year < 1 || year > 9999) {
        ThrowOutOfRange("months");
    }
    const int day = std::min(d, DaysInMonth(year, month));
    return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + _ticks % TimeSpan::TicksPerDay,
                    _kind);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    return DateTime(ClampTicks(_ticks - LocalTimeZone::UtcOffsetAtLocal(_ticks).Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    return DateTime(ClampTicks(_ticks + LocalTimeZone::UtcOffsetAtUtc(_ticks).Ticks()), DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    int y, m, d;
    DateParts(y, m, d);
    return Base::Format("{0:00}/{1:00}/{2:0000} {3:00}:{4:00}:{5:00}", m, d, y, Hour(), Minute(), Second());
}

} // namespace Corvane::Core
