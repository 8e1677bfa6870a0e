/*
 * Compares and looks up header names without regard to letter case, and turns a Retry-After value
 * into a wait in seconds. RetryAfterSeconds trims the text, takes a run of digits as a count, and
 * otherwise reads a date of fixed width and measures it against the time the caller passes in.
 */
#include "net/HttpHeaders.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <exception>

namespace Corvane::Net {

// The size test guards std::equal, which reads as many characters of b as a has. The casts are
// needed because tolower is undefined for negative char values.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// With a repeated header the first one to arrive wins.
std::optional<std::string> FindHeader(const ResponseHeaders& headers, const std::string& name) {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoreCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<double> RetryAfterSeconds(std::string_view value, Core::DateTime utcNow) {
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
        value.remove_prefix(1);
    }
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) {
        value.remove_suffix(1);
    }
    if (value.empty()) {
        return std::nullopt;
    }
    // Signs and fractions are not digits, so "-5" or "1.5" goes on to the date form and ends as
    // nothing.
    if (std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // Digits past what a double holds exactly still mean "a long time".
        return value.size() > 9 ? 1e9 : static_cast<double>(std::stoll(std::string(value)));
    }
    // IMF-fixdate, the form servers send: "Sun, 06 Nov 1994 08:49:37 GMT".
    if (value.size() != 29 || value[3] != ',' || value.substr(25) != " GMT") {
        return std::nullopt;
    }
    static constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto month = std::find(months.begin(), months.end(), value.substr(8, 3));
    // Reads a field at a fixed offset, which the length test above keeps in bounds. The whole
    // field must parse: "06" gives 6, while "6 " stops early and gives nothing.
    auto number = [&value](std::size_t at, std::size_t length) -> std::optional<int> {
        int parsed = 0;
        const char* first = value.data() + at;
        const auto [end, error] = std::from_chars(first, first + length, parsed);
        return error == std::errc{} && end == first + length ? std::optional(parsed) : std::nullopt;
    };
    const auto day = number(5, 2);
    const auto year = number(12, 4);
    const auto hour = number(17, 2);
    const auto minute = number(20, 2);
    const auto second = number(23, 2);
    if (month == months.end() || !day || !year || !hour || !minute || !second || value[16] != ' ' ||
        value[19] != ':' || value[22] != ':') {
        return std::nullopt;
    }
    // Fields may parse and still form no real date, such as day 31 of Feb; an exception from
    // building the time is answered as an unreadable value.
    try {
        // Months count from 1 here, so "Nov" at index 10 becomes 11.
        const Core::DateTime at(*year, static_cast<int>(month - months.begin()) + 1, *day, *hour, *minute,
                                *second, Core::DateTimeKind::Utc);
        return std::max(0.0, (at - utcNow).TotalSeconds());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Corvane::Net
