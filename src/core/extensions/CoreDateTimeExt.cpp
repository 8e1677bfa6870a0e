/*
 * Converts dates to and from three stored forms: a decimal yyyyMMddHHmmss number, file-time text
 * and Unix seconds. Both file-time readers go through ReadFileTime, which parses the text and
 * hands the integer to the converter it was given. Failures there and in FromSecondsPrecision are
 * logged and answered with the caller's default, while FromUnixTimestamp64 lets its exception
 * reach the caller. The 32-bit Unix writer is a cut of the 64-bit one.
 */
#include "core/extensions/CoreDateTimeExt.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/extensions/CoreDateTimeUnixExt.h"
#include "core/log/EngineConsole.h"

#include <cctype>
#include <charconv>
#include <exception>
#include <functional>

namespace Corvane::Extensions {
namespace {

// An integer as the platform's lenient parse reads it: blanks around it and
// a sign allowed; anything else reads as 0.
std::int64_t ReadInteger(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    // The cast to unsigned char is needed because isspace is undefined for negative char values,
    // which bytes above 127 can be.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])) != 0) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) {
        --end;
    }
    // from_chars accepts a minus sign but no plus, so the plus is skipped by hand: " +42 " reads
    // as 42.
    if (begin < end && text[begin] == '+') {
        ++begin;
    }
    std::int64_t value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // The whole trimmed text must be used up: "12x" stops before the x and gives 0, as does a
    // number too large for 64 bits.
    if (ec != std::errc() || ptr != last || first == last) {
        return 0;
    }
    return value;
}

Core::DateTime ReadFileTime(const std::string& text, const Core::DateTime& defaultValue,
                            const std::function<Core::DateTime(std::int64_t)>& convert) {
    // Only a text of length zero takes this path; a text of blanks reads as 0 and is converted
    // like any other number.
    if (text.empty()) {
        return defaultValue;
    }
    try {
        return convert(ReadInteger(text));
    } catch (const std::exception& e) {
        Log::EngineConsole::LogError(
            Base::Format("DateTime parsing error! Value: {0} Error: {1}", text, e.what()));
        return defaultValue;
    }
}

} // namespace

std::int64_t CoreDateTimeExt::ToSecondsPrecision(const Core::DateTime& date) {
    // Each field gets its own decimal places, so later dates give larger numbers; fractions of a
    // second are dropped. The LL factors make the sums 64-bit, since the year's part alone would
    // overflow an int.
    return date.Year() * 10'000'000'000LL + date.Month() * 100'000'000LL + date.Day() * 1'000'000LL +
           date.Hour() * 10'000LL + date.Minute() * 100LL + date.Second();
}

Core::DateTime CoreDateTimeExt::FromSecondsPrecision(std::int64_t number, const Core::DateTime& defaultTime) {
    // Each step cuts off the lower digits, then subtracts the higher ones. For 20240305070809 the
    // year is 2024, the month 202403 - 202400 = 3 and the day 20240305 - 20240300 = 5; the time is
    // 7, 8 and 9.
    const std::int64_t year = number / 10'000'000'000LL;
    const std::int64_t month = number / 100'000'000LL - year * 100;
    const std::int64_t day = number / 1'000'000LL - (number / 100'000'000LL) * 100;
    const std::int64_t hour = number / 10'000LL - (number / 1'000'000LL) * 100;
    const std::int64_t minute = number / 100 - (number / 10'000LL) * 100;
    const std::int64_t second = number % 100;
    try {
        // Thrown inside the try, so a bad year ends in the same log line and default as a bad
        // month. A number such as -5 passes with year 0 and is left to the constructor.
        if (year > 9999 || year < 0) {
            throw Base::ArgumentOutOfRangeException(
                {}, "Year, Month, and Day parameters describe an un-representable DateTime.");
        }
        return Core::DateTime(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                              static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second));
    } catch (const std::exception& e) {
        Log::EngineConsole::Log(Base::Format("[GE] Can't create DateTime from {0}: {1}", number, e.what()));
        return defaultTime;
    }
}

std::string CoreDateTimeExt::ToFileTimeUtcString(const Core::DateTime& date) {
    return std::to_string(date.ToFileTimeUtc());
}

Core::DateTime CoreDateTimeExt::GetDateTimeFromFileUtc(const std::string& text,
                                                       const Core::DateTime& defaultValue) {
    return ReadFileTime(text, defaultValue,
                        [](std::int64_t v) { return Core::DateTime::FromFileTimeUtc(v); });
}

std::string CoreDateTimeExt::ToFileTimeString(const Core::DateTime& date) {
    // A UTC date keeps its mark; any other is marked local before the conversion.
    const Core::DateTime local = date.Kind() == Core::DateTimeKind::Utc
                                     ? date
                                     : Core::DateTime::SpecifyKind(date, Core::DateTimeKind::Local);
    return std::to_string(local.ToFileTime());
}

Core::DateTime CoreDateTimeExt::FromFileTimeString(const std::string& text,
                                                   const Core::DateTime& defaultValue) {
    return ReadFileTime(text, defaultValue, [](std::int64_t v) { return Core::DateTime::FromFileTime(v); });
}

} // namespace Corvane::Extensions

namespace Corvane::Extensions::DateTimeUnix {

std::uint32_t CoreDateTimeUnixExt::ToUnixTimestamp(const Core::DateTime& date) {
    // A date one second before 1970 gives -1, which becomes 4294967295 here.
    return static_cast<std::uint32_t>(ToUnixTimestamp64(date));
}

Core::DateTime CoreDateTimeUnixExt::FromUnixTimestamp(std::uint32_t seconds) {
    // No range check is needed: the largest 32-bit count falls in the year 2106.
    return Core::DateTime::FromTicks(static_cast<std::int64_t>(seconds) * TicksPerSecond + UnixEpochTicks);
}

std::int64_t CoreDateTimeUnixExt::ToUnixTimestamp64(const Core::DateTime& date) {
    // Division drops the fraction toward zero, so half a second before 1970 gives 0, not -1.
    return (date.Ticks() - UnixEpochTicks) / TicksPerSecond;
}

Core::DateTime CoreDateTimeUnixExt::FromUnixTimestamp64(std::int64_t seconds) {
    // The bounds are compared in seconds, before the multiplication below, so a huge count cannot
    // overflow it. Counts before the first date throw as well.
    const std::int64_t limit = (Core::DateTime::MaxTicks - UnixEpochTicks) / TicksPerSecond;
    if (seconds > limit || seconds < -UnixEpochTicks / TicksPerSecond) {
        throw Base::ArgumentOutOfRangeException(
            "ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
    return Core::DateTime::FromTicks(seconds * TicksPerSecond + UnixEpochTicks);
}

} // namespace Corvane::Extensions::DateTimeUnix
