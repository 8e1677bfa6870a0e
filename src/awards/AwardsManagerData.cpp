/*
 * Converts the legacy awards record to JSON and back through to_json and from_json overloads that
 * nlohmann::json finds by argument-dependent lookup. The root converts its two lists element by
 * element, and cups and trophies share WriteAward and ReadAward for their common fields. Reading
 * first resets the target and then lets Read fill in what the text holds, so the defaults in the
 * structs decide what a missing member means. The key strings are the saved format and must stay
 * equal on the writing and the reading side.
 */
#include "awards/AwardsManagerData.h"

#include "core/json/JsonForm.h"

#include <nlohmann/json.hpp>
#include <type_traits>

namespace Corvane::Awards::DataModels {

namespace {

// A number that does not fit its field (1e37 where an int was saved) is
// refused as a value of the wrong type: the library's own cast would be
// undefined.
template <class T> void Read(const nlohmann::json& json, const char* name, T& field) {
    // An absent or null member leaves the field as it was, which after the reset in from_json is
    // its default: {"Month": 3, "Year": null} gives Month 3 and Year 0.
    if (const auto found = json.find(name); found != json.end() && !found->is_null()) {
        if constexpr (std::is_enum_v<T>) {
            // The number is checked against the type under the enumeration before the cast.
            // Whether it names an enumerator is not checked.
            Json::Detail::CheckFitsInteger<std::underlying_type_t<T>>(*found);
            field = static_cast<T>(found->template get<std::underlying_type_t<T>>());
        } else {
            Json::Detail::CheckFitsInteger<T>(*found);
            field = found->template get<T>();
        }
    }
}

template <class T> auto Number(T value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        return value;
    }
}

void WriteAward(nlohmann::json& json, const Award& value) {
    json["id"] = value.id;
    json["award_type"] = Number(value.award_type);
    json["state"] = Number(value.state);
    json["received_timestamp"] = value.received_timestamp;
    json["is_watched"] = value.is_watched;
    json["award_id"] = value.award_id;
    json["is_migrated"] = value.is_migrated;
}

void ReadAward(const nlohmann::json& json, Award& value) {
    Read(json, "id", value.id);
    Read(json, "award_type", value.award_type);
    Read(json, "state", value.state);
    Read(json, "received_timestamp", value.received_timestamp);
    Read(json, "is_watched", value.is_watched);
    Read(json, "award_id", value.award_id);
    Read(json, "is_migrated", value.is_migrated);
}

} // namespace

void to_json(nlohmann::json& json, const AwardChallenge& value) {
    // Drops whatever the target held. Without it old keys would survive, and operator[] with a key
    // throws on an array or a number.
    json = nlohmann::json::object();
    WriteAward(json, value);
    json["RequiredValue"] = value.RequiredValue;
    json["CurrentValue"] = value.CurrentValue;
    json["Month"] = value.Month;
    json["Year"] = value.Year;
}

void from_json(const nlohmann::json& json, AwardChallenge& value) {
    value = {};
    ReadAward(json, value);
    Read(json, "RequiredValue", value.RequiredValue);
    Read(json, "CurrentValue", value.CurrentValue);
    Read(json, "Month", value.Month);
    Read(json, "Year", value.Year);
}

void to_json(nlohmann::json& json, const AwardEvent& value) {
    json = nlohmann::json::object();
    WriteAward(json, value);
    json["IsPostcard"] = value.IsPostcard;
    json["StartDateLong"] = value.StartDateLong;
    json["EndDateLong"] = value.EndDateLong;
    json["EventId"] = value.EventId;
    json["FrameType"] = Number(value.FrameType);
    json["EventState"] = Number(value.EventState);
    json["EventType"] = Number(value.EventType);
}

void from_json(const nlohmann::json& json, AwardEvent& value) {
    value = {};
    ReadAward(json, value);
    Read(json, "IsPostcard", value.IsPostcard);
    Read(json, "StartDateLong", value.StartDateLong);
    Read(json, "EndDateLong", value.EndDateLong);
    Read(json, "EventId", value.EventId);
    Read(json, "FrameType", value.FrameType);
    Read(json, "EventState", value.EventState);
    Read(json, "EventType", value.EventType);
}

void to_json(nlohmann::json& json, const AwardsManagerData& value) {
    // Each element is a pair that starts with a string, which is what makes the library build an
    // object here and not an array.
    json = {{"VersionStr", value.VersionStr},
            {"MedalsChallenges", value.MedalsChallenges},
            {"MedalsEvents", value.MedalsEvents},
            {"Options", Number(value.Options)},
            {"IsChallengesMigrated", value.IsChallengesMigrated},
            {"IsEventsMigrated", value.IsEventsMigrated},
            {"TotalUnwatched", value.TotalUnwatched},
            {"IsMigratedTo200", value.IsMigratedTo200}};
}

void from_json(const nlohmann::json& json, AwardsManagerData& value) {
    // find on a value that is not an object just returns end(), so without this check a text such
    // as [] or 5 would read as an empty record and not as an error.
    if (!json.is_object()) {
        throw nlohmann::json::type_error::create(302, "AwardsManagerData must be an object", &json);
    }
    // Clears fields left from an earlier read, since Read does not touch a field whose member is
    // missing.
    value = {};
    Read(json, "VersionStr", value.VersionStr);
    Read(json, "MedalsChallenges", value.MedalsChallenges);
    Read(json, "MedalsEvents", value.MedalsEvents);
    Read(json, "Options", value.Options);
    Read(json, "IsChallengesMigrated", value.IsChallengesMigrated);
    Read(json, "IsEventsMigrated", value.IsEventsMigrated);
    Read(json, "TotalUnwatched", value.TotalUnwatched);
    Read(json, "IsMigratedTo200", value.IsMigratedTo200);
}

} // namespace Corvane::Awards::DataModels
