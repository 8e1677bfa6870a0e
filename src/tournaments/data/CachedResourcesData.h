#pragma once

#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Tournaments {

// "cached_resources": the tournament resources fetched into the content
// cache, and the app version they were fetched under.
struct CachedResourcesData {
    std::string CachedAppVersion;
    // Each id at most once.
    Serialization::List<std::string> CachedResources;
    bool operator==(const CachedResourcesData&) const = default;
};

} // namespace Corvane::Tallyrun::Tournaments

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Tournaments::CachedResourcesData> {
    using Record = Corvane::Tallyrun::Tournaments::CachedResourcesData;
    static constexpr std::string_view Name = "CachedResourcesData";
    static constexpr std::uint8_t ClassId = 2;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::CachedAppVersion), Field(2, &Record::CachedResources));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Tournaments::CachedResourcesData>
    : Container<2, RecordProfile::ObjectForm> {};
