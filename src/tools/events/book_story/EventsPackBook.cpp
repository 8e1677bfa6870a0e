/*
 * Decides whether a JSON resource is a book story balance or segment, and encodes it as that
 * record. The name alone is not enough, because HolidayResource claims the same balance and
 * segment names, so the members are checked too.
 */
#include "events/book_story/records/EventBalance.h"
#include "events/book_story/records/SegmentBalance.h"
#include "tools/events/EventsPackLevels.h"
#include "tools/events/book_story/BookRecordNames.h"

#include <initializer_list>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::Tools::PackLevels {

namespace {

// An object with at least one member, each of them one of `members`.
bool HasOnly(const nlohmann::ordered_json& json, std::initializer_list<std::string_view> members) {
    if (!json.is_object() || json.empty()) {
        return false;
    }
    // Members may be absent but not foreign: {"Levels": []} passes for a segment, while {"Levels":
    // [], "steps": []} fails on "steps".
    for (const auto& [key, value] : json.items()) {
        if (std::ranges::find(members, std::string_view(key)) == members.end()) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<Packed> BookResource(std::string_view name, const nlohmann::ordered_json& json,
                                   const std::string& file) {
    // Capitals tell the modules apart: a holiday balance spells its member "levelsMode" and is
    // turned down here. HolidayResource looks at the name alone, so a caller that tries both has
    // to ask this function first.
    if (IsBalanceName(name) && HasOnly(json, {"LevelsMode"})) {
        return Encode<BookStory::EventBalance>(json, file);
    }
    if (IsSegmentName(name) && HasOnly(json, {"Levels", "Rewards"})) {
        return Encode<BookStory::SegmentBalance>(json, file);
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Events::Tools::PackLevels
