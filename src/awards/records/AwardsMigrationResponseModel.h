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

// One translation of a legacy id.
struct AwardsMigrationResponseAwardModel {
    std::uint32_t award_id = 0;
    std::string legacy_award_id;
};

// Body of the migrate reply.
struct AwardsMigrationResponseModel {
    Serialization::Array<AwardsMigrationResponseAwardModel> awards;
};

} // namespace Corvane::Awards::AwardsSystem::RequestsModels

namespace Corvane::Serialization {

template <> struct RecordTraits<Awards::AwardsSystem::RequestsModels::AwardsMigrationResponseAwardModel> {
    using M = Awards::AwardsSystem::RequestsModels::AwardsMigrationResponseAwardModel;
    static constexpr std::string_view Name = "AwardsMigrationResponseAwardModel";
    static constexpr std::uint8_t ClassId = 13;
    static constexpr auto Fields = FieldList(Field(1, &M::award_id), Field(2, &M::legacy_award_id));
};
template <> struct RecordTraits<Awards::AwardsSystem::RequestsModels::AwardsMigrationResponseModel> {
    using M = Awards::AwardsSystem::RequestsModels::AwardsMigrationResponseModel;
    static constexpr std::string_view Name = "AwardsMigrationResponseModel";
    static constexpr std::uint8_t ClassId = 14;
    static constexpr auto Fields = FieldList(Field(1, &M::awards));
};
template <>
struct ContainerTraits<Awards::AwardsSystem::RequestsModels::AwardsMigrationResponseModel>
    : Container<7, RecordProfile::ObjectForm> {};

} // namespace Corvane::Serialization
