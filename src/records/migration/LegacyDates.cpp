/*
 * Turns the date texts of old JSON documents into local DateTime values, and reads integers from
 * the same documents. ReadDate passes a text member to ParseJsonDate and replaces a failure by the
 * earliest date, so its callers get a date whatever the document holds.
 */
#include "records/migration/LegacyDates.h"

#include "records/migration/LegacyMigrationJson.h"

#include <nlohmann/json.hpp>
#include <regex>

namespace Corvane::Tallyrun::Data::LegacyDates {

std::optional<Core::DateTime> ParseJsonDate(const std::string& text) {
    static const std::regex form(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d{1,7}))?(Z|[+-]\d{2}:\d{2})?$)");
    std::smatch parts;
    if (!std::regex_match(text, parts, form)) {
        return std::nullopt;
    }
    auto number = [&](int index) { return std::stoi(parts[index].str()); };
    // The pattern checks only the number of digits, so a month of 13 gets this far; an exception
    // from building the date becomes no date.
    try {
        const auto zone = parts[8].str();
        const auto kind = zone.empty() ? Core::DateTimeKind::Local : Core::DateTimeKind::Utc;
        Core::DateTime date(number(1), number(2), number(3), number(4), number(5), number(6), kind);
        if (parts[7].matched) {
            std::string fraction = parts[7].str();
            // Fills the fraction to seven digits, which are ticks: ".5" becomes 5000000, half a
            // second.
            fraction.resize(7, '0');
            date = date.AddTicks(std::stoll(fraction));
        }
        if (zone.size() == 6) {
            const std::int64_t minutes = std::stoi(zone.substr(1, 2)) * 60 + std::stoi(zone.substr(4, 2));
            const std::int64_t offsetTicks = minutes * Core::TimeSpan::TicksPerMinute;
            // The sign is reversed to reach UTC: 10:30 at +02:00 is 120 minutes less, 08:30.
            date = date.AddTicks(zone[0] == '+' ? -offsetTicks : offsetTicks);
        }
        return kind == Core::DateTimeKind::Utc ? date.ToLocalTime() : date;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Core::DateTime ReadDate(const nlohmann::json& object, const char* name) {
    if (object.is_object() && object.contains(name) && object[name].is_string()) {
        if (auto date = ParseJsonDate(object[name].get<std::string>())) {
            return *date;
        }
    }
    return Core::DateTime::SpecifyKind(Core::DateTime::MinValue(), Core::DateTimeKind::Local);
}

} // namespace Corvane::Tallyrun::Data::LegacyDates

// IntMember of LegacyMigrationJson.h: the other tolerant read of an old document.
namespace Corvane::Tallyrun::Data::LegacyMigration {

// A number with a fraction part, even 3.0, is not an integer here and gives 0.
std::int32_t IntMember(const nlohmann::json& object, const char* name) {
    if (object.is_object() && object.contains(name) && object[name].is_number_integer()) {
        return object[name].get<std::int32_t>();
    }
    return 0;
}

} // namespace Corvane::Tallyrun::Data::LegacyMigration
