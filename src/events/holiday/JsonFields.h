/*
 * Gives inline helpers that take typed values out of parsed JSON. Member does the lookup and the
 * type test for texts, flags, floats, objects and arrays, while whole numbers go through
 * WholeValue, which checks their range. Vector, Colour and Entries build on these, and Entries
 * leaves the reading of each object to a function of the caller's. The helpers keep no state.
 */
#pragma once

#include "events/holiday/EventPreparationItemsSettings.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// Members of the module's JSON assets, read without throwing: a member of
// the wrong type counts as missing and gives the fallback.
namespace Corvane::Tallyrun::Events::Preparation::JsonFields {

using Json = nlohmann::json;

// Returns a pointer into json, not a copy, so the document has to outlive its use and stay
// unchanged meanwhile.
inline const Json* Member(const Json& json, const char* key, Json::value_t type) {
    if (!json.is_object()) {
        return nullptr;
    }
    const auto found = json.find(key);
    if (found == json.end()) {
        return nullptr;
    }
    // Asking for number_float accepts whole numbers too, so {"x": 2} reads as 2.0; each other type
    // has to match exactly.
    const bool numberWanted = type == Json::value_t::number_float;
    if (numberWanted ? !found->is_number() : found->type() != type) {
        return nullptr;
    }
    return &*found;
}

inline float Float(const Json& json, const char* key, float fallback) {
    const Json* found = Member(json, key, Json::value_t::number_float);
    return found ? found->get<float>() : fallback;
}

// Whole numbers only; out of range counts as the wrong type.
template <class I> std::optional<I> WholeValue(const Json& value) {
    // Non-negative numbers are tested first, as the signed test below would accept them too and
    // misread those above the int64 maximum. As int32_t, 2147483647 passes and 2147483648 gives
    // none.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        return n <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())
                   ? std::optional<I>(static_cast<I>(n))
                   : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        return n >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) &&
                       n <= static_cast<std::int64_t>(std::numeric_limits<I>::max())
                   ? std::optional<I>(static_cast<I>(n))
                   : std::nullopt;
    }
    return std::nullopt;
}

// Uses find directly because a whole number may be stored as signed or unsigned, and Member
// accepts one exact type. A 2.5, a text or a missing key gives 0.
template <class I> I Whole(const Json& json, const char* key) {
    const auto found = json.is_object() ? json.find(key) : json.end();
    return found == json.end() ? I{0} : WholeValue<I>(*found).value_or(I{0});
}

inline std::string Text(const Json& json, const char* key) {
    const Json* found = Member(json, key, Json::value_t::string);
    return found ? found->get<std::string>() : std::string();
}

inline FieldVector2 Vector(const Json& json, const char* key) {
    const Json* found = Member(json, key, Json::value_t::object);
    if (!found) {
        return {};
    }
    return {Float(*found, "x", 0), Float(*found, "y", 0)};
}

// A missing object gives the whole fallback, and a missing channel takes just its own value from
// it.
inline FieldColor Colour(const Json& json, const char* key, FieldColor fallback) {
    const Json* found = Member(json, key, Json::value_t::object);
    if (!found) {
        return fallback;
    }
    return {Float(*found, "r", fallback.r), Float(*found, "g", fallback.g), Float(*found, "b", fallback.b),
            Float(*found, "a", fallback.a)};
}

// An array of objects; a JSON null (or any non-object) is a null entry.
template <class T, class Read>
std::optional<std::vector<std::optional<T>>> Entries(const Json& json, const char* key, Read read) {
    // None tells the caller that there was no array, while an empty array gives an empty list.
    const Json* found = Member(json, key, Json::value_t::array);
    if (!found) {
        return std::nullopt;
    }
    std::vector<std::optional<T>> entries;
    entries.reserve(found->size());
    for (const Json& entry : *found) {
        entries.push_back(entry.is_object() ? std::optional<T>(read(entry)) : std::nullopt);
    }
    return entries;
}

// Only a JSON true gives true: the number 1, the text "true" and a missing key all read as false.
inline bool Flag(const Json& json, const char* key) {
    const Json* found = Member(json, key, Json::value_t::boolean);
    return found && found->get<bool>();
}

} // namespace Corvane::Tallyrun::Events::Preparation::JsonFields
