/*
 * Converts between calendar dates and 32-bit second stamps, and derives month keys and day counts
 * from them. Both directions go through ticks measured from the same 1970 origin, EpochTicks.
 */
#include "daily_challenge/core/DateTimeExtensions.h"

#include "core/runtime/TimeSpan.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

namespace Corvane::Tallyrun::DailyChallenge::DateTimeExtensions {

namespace {
const std::int64_t EpochTicks = Core::DateTime(1970, 1, 1).Ticks();
}

std::uint32_t ToUnixTimestamp(const Core::DateTime& date) {
    // A date before 1970 saturates at the signed 32-bit minimum, read as
    // unsigned: the zero date is 2^31, never a wrapped-around stamp.
    const std::int64_t seconds = (date.Ticks() - EpochTicks) / Core::TimeSpan::TicksPerSecond;
    return static_cast<std::uint32_t>(
        std::max<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min()));
}

Core::DateTime FromUnixTimestamp(std::uint32_t seconds) {
    // Widened to 64 bits before multiplying. The largest stamp, 4294967295, gives 2106-02-07
    // 06:28:15.
    return Core::DateTime::FromTicks(EpochTicks +
                                     static_cast<std::int64_t>(seconds) * Core::TimeSpan::TicksPerSecond);
}

Core::DateTime GetMonthDate(const Core::DateTime& date) {
    return date.Day() == 1 ? date : Core::DateTime(date.Year(), date.Month(), 1);
}

// Needs midnight on the 1st: 10:00 that day would give a stamp 36000 above the month's key.
std::uint32_t GetMonthUnixDate(const Core::DateTime& date) {
    return ToUnixTimestamp(GetMonthDate(date));
}

int DaysInMonth(const Core::DateTime& date) {
    return Core::DateTime::DaysInMonth(date.Year(), date.Month());
}

bool SameMonth(const Core::DateTime& a, const Core::DateTime& b) {
    return a.Year() == b.Year() && a.Month() == b.Month();
}

std::optional<Core::DateTime> ParseDay(std::string_view text) {
    // sscanf needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    int year = 0;
    int month = 0;
    int day = 0;
    char end = 0;
    // The trailing %c must find nothing: "2021-02-03x" fills four fields and is refused. The month
    // is checked before DaysInMonth uses it, and 2105 is the last year the stamps cover whole.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) != 3 || year < 1970 ||
        year > 2105 || month < 1 || month > 12 || day < 1 || day > Core::DateTime::DaysInMonth(year, month)) {
        return std::nullopt;
    }
    return Core::DateTime(year, month, day);
}

} // namespace Corvane::Tallyrun::DailyChallenge::DateTimeExtensions
