#pragma once

#include "storage/serialization/Array.h"
#include "storage/serialization/Dictionary.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

// Empty strings and collections are written as count 0 and read back empty,
// so no field of these records is ever missing; an absent value and an
// empty one mean the same.
namespace Corvane::Awards::AwardsSystem::RequestsModels {

// Body of the migrate request: the ids awards had before module 2.0.0.
struct AwardsMigrationRequestModel {
    Serialization::Array<std::string> legacy_awards_ids;
};

} // namespace Corvane::Awards::AwardsSystem::RequestsModels

namespace Corvane::Serialization {

template <> struct RecordTraits<Awards::AwardsSystem::RequestsModels::AwardsMigrationRequestModel> {
    using M = Awards::AwardsSystem::RequestsModels::AwardsMigrationRequestModel;
    static constexpr std::string_view Name = "AwardsMigrationRequestModel";
    static constexpr std::uint8_t ClassId = 12;
    static constexpr auto Fields = FieldList(Field(1, &M::legacy_awards_ids));
};
template <>
struct ContainerTraits<Awards::AwardsSystem::RequestsModels::AwardsMigrationRequestModel>
    : Container<6, RecordProfile::ObjectForm> {};

} // namespace Corvane::Serialization
