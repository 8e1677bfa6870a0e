/*
 * Turns parsed authoring JSON into level and sequence records, or into one message a user can act
 * on. The small readers throw Bad at the first wrong member; Converted, which wraps both public
 * functions, catches it and returns a BadJson failure, so a caller deals with results and not with
 * Bad. Members are checked for presence, type and range; whether a level can be played is not
 * judged here.
 */
#include "tools/events/water_sort/WaterSortAuthoring.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort::Tools::WaterSortAuthoring {

namespace {

using Json = nlohmann::json;

struct Bad {
    std::string Message;
};

// A member that is a whole number from 0 to 4294967295, or `fallback` when
// absent and one is given.
std::uint32_t Number(const Json& json, const char* name,
                     std::optional<std::uint32_t> fallback = std::nullopt) {
    const auto member = json.find(name);
    if (member == json.end()) {
        if (fallback) {
            return *fallback;
        }
        throw Bad{std::string(name) + " is missing"};
    }
    // A negative number such as -1 or a fraction such as 3.5 fails the first test. 4294967296
    // passes it and fails the second, which compares at 64 bits: read as 32 bits it would already
    // have been cut to 0.
    if (!member->is_number_unsigned() ||
        member->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
        throw Bad{std::string(name) + " must be a whole number from 0 to 4294967295"};
    }
    return member->get<std::uint32_t>();
}

// The returned reference points into `json`, so it is valid only while that document lives. An
// absent member and one of another type give the same message.
const Json& ArrayMember(const Json& json, const char* name) {
    const auto member = json.find(name);
    if (member == json.end() || !member->is_array()) {
        throw Bad{std::string(name) + " must be an array"};
    }
    return *member;
}

void ExpectObject(const Json& json, const std::string& what) {
    if (!json.is_object()) {
        throw Bad{what + " must be an object"};
    }
}

// Splits at commas and drops spaces around each piece, so "1, 2" gives 1 and 2. A blank text gives
// an empty list, but an empty piece beside a comma is refused.
Serialization::List<std::uint32_t> Colors(std::string_view text, const std::string& flask) {
    Serialization::List<std::uint32_t> colors;
    if (text.find_first_not_of(' ') == std::string_view::npos) {
        return colors;
    }
    std::size_t start = 0;
    // The bound is <= so that a trailing comma is noticed: in "1," the second piece starts at 2,
    // the size of the text, is empty and throws. When no comma is left, `comma` is the size, so
    // the next start lies past it and the loop ends.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::string_view part = text.substr(start, comma - start);
        while (!part.empty() && part.front() == ' ') {
            part.remove_prefix(1);
        }
        while (!part.empty() && part.back() == ' ') {
            part.remove_suffix(1);
        }
        std::uint32_t color = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), color);
        // from_chars stops at the first character that is no digit without reporting an error, so
        // the end must be compared too: "12a" reads 12 and leaves "a". A number too large for 32
        // bits comes back in `error`.
        if (part.empty() || error != std::errc{} || end != part.data() + part.size()) {
            throw Bad{flask + ": Colors \"" + std::string(text) + "\" holds \"" + std::string(part) +
                      "\", which is no colour id (give decimal ids separated by commas, \"1,1,2,2\")"};
        }
        colors.push_back(color);
        start = comma + 1;
    }
    return colors;
}

WaterSortLevelFlaskDataModel Flask(const Json& json, std::size_t index) {
    // Messages count flasks from 1, so index 0 is "flask 1".
    const std::string what = "flask " + std::to_string(index + 1);
    ExpectObject(json, what);
    WaterSortLevelFlaskDataModel flask;
    if (const auto colors = json.find("Colors"); colors != json.end()) {
        if (!colors->is_string()) {
            throw Bad{what + ": Colors must be a text such as \"1,1,2,2\""};
        }
        flask.Colors = Colors(colors->get_ref<const std::string&>(), what);
    }
    if (const auto empty = json.find("IsEmpty"); empty != json.end()) {
        if (!empty->is_boolean()) {
            throw Bad{what + ": IsEmpty must be true or false"};
        }
        flask.IsEmpty = empty->get<bool>();
    }
    return flask;
}

// The result type follows from what `body` returns, so one wrapper serves both records. Only Bad
// is turned into a failure; other exceptions pass through.
template <class Body> auto Converted(Body&& body) -> Base::Result<decltype(body()), AuthoringFailure> {
    try {
        return body();
    } catch (const Bad& bad) {
        return Base::Fail(AuthoringFailure::BadJson, bad.Message);
    }
}

} // namespace

Base::Result<WaterSortLevelDataModel, AuthoringFailure> LevelFromJson(const nlohmann::json& json) {
    return Converted([&] {
        ExpectObject(json, "a level");
        WaterSortLevelDataModel level;
        level.Id = Number(json, "Id");
        level.Difficulty = Number(json, "Difficulty", 0);
        level.FlasksCapacity = Number(json, "FlaskCapacity");
        const Json& flasks = ArrayMember(json, "Flasks");
        for (std::size_t i = 0; i < flasks.size(); ++i) {
            level.Flasks.push_back(Flask(flasks[i], i));
        }
        // Read after the flasks because its default is their number.
        level.FlasksCount = Number(json, "FlasksCount", static_cast<std::uint32_t>(level.Flasks.size()));
        return level;
    });
}

Base::Result<WaterSortSequenceDataModel, AuthoringFailure> SequenceFromJson(const nlohmann::json& json) {
    return Converted([&] {
        ExpectObject(json, "a sequence");
        WaterSortSequenceDataModel sequence;
        const Json& entries = ArrayMember(json, "Sequence");
        for (std::size_t i = 0; i < entries.size(); ++i) {
            ExpectObject(entries[i], "sequence entry " + std::to_string(i + 1));
            // Braced values are evaluated from left to right, so an entry lacking both members is
            // reported for its Id.
            sequence.Sequence.push_back({Number(entries[i], "Id"), Number(entries[i], "Stage")});
        }
        sequence.InitialMoves = Number(json, "InitialMoves", 0);
        sequence.MovesPerFinish = static_cast<float>(Number(json, "MovesPerFinish"));
        sequence.LastStage = Number(json, "LastStage");
        sequence.MovesForRewarded = Number(json, "MovesForRewarded", 0);
        return sequence;
    });
}

} // namespace Corvane::Tallyrun::Events::WaterSort::Tools::WaterSortAuthoring
