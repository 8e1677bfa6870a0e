#pragma once

#include "events/holiday/module/EventPreparationItemsSettings.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

// Members of the module's JSON assets, read without throwing: a member of
// the wrong type counts as missing and gives the fallback.
namespace Corvane::Tallyrun::Events::Preparation::JsonFields {

using Json = nlohmann::json;

// The member when it is an object (an array); null otherwise.
const Json* ObjectMember(const Json& json, const char* key);
const Json* ArrayMember(const Json& json, const char* key);

float Float(const Json& json, const char* key, float fallback);

// Whole numbers only; out of range counts as the wrong type. I is
// std::int32_t or std::uint32_t.
template <class I> std::optional<I> WholeValue(const Json& value);
template <class I> I Whole(const Json& json, const char* key);

std::string Text(const Json& json, const char* key);
FieldVector2 Vector(const Json& json, const char* key);
FieldColor Colour(const Json& json, const char* key, FieldColor fallback);
bool Flag(const Json& json, const char* key);

// The entries of an array of objects, each null when it is a JSON null (or
// any non-object); none when the member is no array.
std::optional<std::vector<const Json*>> EntryObjects(const Json& json, const char* key);

// An array of objects; a JSON null (or any non-object) is a null entry.
template <class T, class Read>
std::optional<std::vector<std::optional<T>>> Entries(const Json& json, const char* key, Read read) {
    const auto objects = EntryObjects(json, key);
    if (!objects) {
        return std::nullopt;
    }
    std::vector<std::optional<T>> entries;
    entries.reserve(objects->size());
    for (const Json* entry : *objects) {
        entries.push_back(entry ? std::optional<T>(read(*entry)) : std::nullopt);
    }
    return entries;
}

} // namespace Corvane::Tallyrun::Events::Preparation::JsonFields
