// The value checks, apart from the parser: they need none of it.
#include "base/Format.h"
#include "tools/common/ToolCli.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace Corvane::Tallyrun::Tools {

// The message is built once and captured by value, so the check stays usable after this call
// returns.
Check Between(long long min, long long max) {
    const std::string range = Base::Format("must be between {0} and {1}", min, max);
    return {[min, max, range](const std::string& text) -> std::string {
                long long value = 0;
                const char* end = text.data() + text.size();
                const auto [ptr, ec] = std::from_chars(text.data(), end, value);
                // One message covers each failure: empty text, trailing characters as in "5x", a
                // number too long for long long, and a value outside the range. A leading plus is
                // refused too, since from_chars does not take one.
                if (ec != std::errc() || ptr != end || value < min || value > max) {
                    return range;
                }
                return {};
            },
            Base::Format("{0} to {1}", min, max)};
}

// Reads into a long long, wider than the int that is wanted, so that a whole number of the wrong
// size gets a different message from text that is no number. The tests run in that order: not a
// number, too small, too large.
Check AtLeast(int min) {
    return {[min](const std::string& text) -> std::string {
                long long value = 0;
                const char* end = text.data() + text.size();
                const auto [ptr, ec] = std::from_chars(text.data(), end, value);
                // Overflow still counts as a number here: from_chars passes over all the digits
                // and reports out of range, so "99999999999999999999" goes on to the size tests
                // while "12x" stops.
                if (ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
                    return "must be a whole number";
                }
                // On overflow value is left at 0 and says nothing, so the minus sign decides that
                // the number was too small.
                if ((ec == std::errc() && value < min) || (ec != std::errc() && text.starts_with('-'))) {
                    return Base::Format("must be {0} or more", min);
                }
                // 3000000000 fits a long long but not an int and ends here, as does a positive
                // overflow.
                if (ec != std::errc() || value > std::numeric_limits<int>::max()) {
                    return Base::Format("must be at most {0}", std::numeric_limits<int>::max());
                }
                return {};
            },
            Base::Format("{0} or more", min)};
}

Check ExistingFolder() {
    return {[](const std::string& text) -> std::string {
                std::error_code error;
                // The overload with an error code does not throw, so a path that cannot be
                // examined is refused like a missing one, and so is a plain file.
                return std::filesystem::is_directory(text, error) ? std::string() : "no such folder: " + text;
            },
            "FOLDER"};
}

Check OneOf(std::vector<std::string> values) {
    std::string shown;
    for (const auto& value : values) {
        shown += (shown.empty() ? "" : "|") + value;
    }
    // Compares exactly, case included, unlike the choices of CommandLine::AddChoice.
    return {[values, shown](const std::string& text) -> std::string {
                return std::find(values.begin(), values.end(), text) != values.end()
                           ? std::string()
                           : "must be one of " + shown;
            },
            shown};
}

std::optional<std::int64_t> ParseUtcMinute(const std::string& text) {
    int year = 0;
    unsigned month = 0, day = 0, hour = 0, minute = 0;
    char tail = 0;
    // The last %c catches text after the minutes: a trailing "Z" makes six conversions instead of
    // five and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u%c", &year, &month, &day, &hour, &minute, &tail) != 5 ||
        hour > 23 || minute > 59 || year < 1970) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    // Refuses days the calendar lacks, such as 2023-02-29. It must come before sys_days, which
    // would turn such a day into a date in the next month.
    if (!date.ok()) {
        return std::nullopt;
    }
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    // 1970-01-02T01:30 gives 86400 + 3600 + 1800 = 91800.
    return days * 86400 + hour * 3600 + minute * 60;
}

} // namespace Corvane::Tallyrun::Tools
