/*
 * Looks up one named member of a JSON value, checks its type and converts it. The typed readers go
 * through Member, which answers null for a non-object, an absent key or a wrong type, so they need
 * just one null test. Whole numbers take their own path through WholeValue, because they also need
 * a range check. Returned pointers lead into the caller's JSON, which must stay alive and
 * unchanged while they are used.
 */
#include "events/holiday/module/JsonFields.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::Preparation::JsonFields {

namespace {

// number_float stands for any number here: the library keeps 5 and 5.0 as different types, and an
// exact comparison would refuse a float field written as 5.
const Json* Member(const Json& json, const char* key, Json::value_t type) {
    if (!json.is_object()) {
        return nullptr;
    }
    const auto found = json.find(key);
    if (found == json.end()) {
        return nullptr;
    }
    const bool numberWanted = type == Json::value_t::number_float;
    if (numberWanted ? !found->is_number() : found->type() != type) {
        return nullptr;
    }
    return &*found;
}

} // namespace

const Json* ObjectMember(const Json& json, const char* key) {
    return Member(json, key, Json::value_t::object);
}

const Json* ArrayMember(const Json& json, const char* key) {
    return Member(json, key, Json::value_t::array);
}

float Float(const Json& json, const char* key, float fallback) {
    const Json* found = Member(json, key, Json::value_t::number_float);
    return found ? found->get<float>() : fallback;
}

// The unsigned test comes first because is_number_integer is also true for unsigned values, and a
// huge one read as int64 would turn negative. 3000000000 fits std::uint32_t but gives none for
// std::int32_t; -1 gives none for std::uint32_t; 2.0 is a float and gives none.
template <class I> std::optional<I> WholeValue(const Json& value) {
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

// Zero also stands for missing, wrong type and out of range; a caller that must tell these apart
// needs WholeValue.
template <class I> I Whole(const Json& json, const char* key) {
    const auto found = json.is_object() ? json.find(key) : json.end();
    return found == json.end() ? I{0} : WholeValue<I>(*found).value_or(I{0});
}

// The template bodies are visible in this file alone, so a further integer type needs its own
// lines here or it will not link.
template std::optional<std::int32_t> WholeValue<std::int32_t>(const Json& value);
template std::optional<std::uint32_t> WholeValue<std::uint32_t>(const Json& value);
template std::int32_t Whole<std::int32_t>(const Json& json, const char* key);
template std::uint32_t Whole<std::uint32_t>(const Json& json, const char* key);

std::string Text(const Json& json, const char* key) {
    const Json* found = Member(json, key, Json::value_t::string);
    return found ? found->get<std::string>() : std::string();
}

FieldVector2 Vector(const Json& json, const char* key) {
    const Json* found = Member(json, key, Json::value_t::object);
    if (!found) {
        return {};
    }
    return {Float(*found, "x", 0), Float(*found, "y", 0)};
}

// The fallback works per component too: {"r": 1} over a fallback of (0, 0, 0, 1) gives (1, 0, 0,
// 1).
FieldColor Colour(const Json& json, const char* key, FieldColor fallback) {
    const Json* found = Member(json, key, Json::value_t::object);
    if (!found) {
        return fallback;
    }
    return {Float(*found, "r", fallback.r), Float(*found, "g", fallback.g), Float(*found, "b", fallback.b),
            Float(*found, "a", fallback.a)};
}

bool Flag(const Json& json, const char* key) {
    const Json* found = Member(json, key, Json::value_t::boolean);
    return found && found->get<bool>();
}

// Positions are kept: [{}, null, 3] gives a pointer and two nulls. An empty array gives an empty
// list, not none.
std::optional<std::vector<const Json*>> EntryObjects(const Json& json, const char* key) {
    const Json* found = Member(json, key, Json::value_t::array);
    if (!found) {
        return std::nullopt;
    }
    std::vector<const Json*> entries;
    entries.reserve(found->size());
    for (const Json& entry : *found) {
        entries.push_back(entry.is_object() ? &entry : nullptr);
    }
    return entries;
}

} // namespace Corvane::Tallyrun::Events::Preparation::JsonFields
