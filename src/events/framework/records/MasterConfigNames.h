/*
 * Lists the JSON names of each config record's members, one specialization per record. In the
 * MasterConfig records the names stand in the order of the Fields list in RecordTraits, and
 * nothing here ties a name to its member but that position, so a field added, removed or moved
 * there needs the same change here.
 */
#pragma once

#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/PackagesCachingControllerData.h"
#include "storage/serialization/RecordJson.h"

#include <array>

// The JSON member names of the framework's config records, for the event
// modules' tools that print or read them; one place, so that every tool
// spells a member the same.
namespace Corvane::Serialization {

template <> struct FieldNames<Tallyrun::Events::Core::Records::MasterConfig> {
    // The array's length is deduced from the list, so a forgotten name makes it shorter without an
    // error at this line.
    static constexpr std::array Names = {"Success", "Content", "Errors"};
};
template <> struct FieldNames<Tallyrun::Events::Core::Records::MasterConfigEvent> {
    static constexpr std::array Names = {"Meta", "Packages", "Awards", "SpecificConfigData", "Avatars"};
};
template <> struct FieldNames<Tallyrun::Events::Core::Records::MasterConfigEventMeta> {
    static constexpr std::array Names = {"EventType",   "EventId",     "UpdatedAtUnix",
                                         "AnalyticsId", "DurationSec", "StartConditions"};
};
template <> struct FieldNames<Tallyrun::Events::Core::Records::MasterConfigEventPackage> {
    static constexpr std::array Names = {"PackageType", "PackageId", "UpdatedAtUnix",
                                         "SizeBytes",   "Url",       "Crc"};
};
// Awards and avatars can both use "Value" because names are looked up per record type.
template <> struct FieldNames<Tallyrun::Events::Core::Records::MasterConfigEventAward> {
    static constexpr std::array Names = {"AwardId", "Value"};
};
template <> struct FieldNames<Tallyrun::Events::Core::Records::MasterConfigEventAvatar> {
    static constexpr std::array Names = {"AvatarId", "Value"};
};
// Not part of the master config: these names follow the field list of the package caching records.
template <> struct FieldNames<Tallyrun::Events::Core::Records::PackagesCachingControllerData> {
    static constexpr std::array Names = {"Registry", "ToUpdate"};
};
template <> struct FieldNames<Tallyrun::Events::Core::Records::CachedPackageMeta> {
    static constexpr std::array Names = {"PackageType", "PackageId", "PackageVersion"};
};

} // namespace Corvane::Serialization
