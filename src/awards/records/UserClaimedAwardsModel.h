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

// One award as posted to the user-awards service or confirmed by it.
struct UserClaimedAwardModel {
    std::uint32_t id = 0;
    // The local award's ReceivedTimestamp.
    std::uint64_t obtained_at = 0;
    // Empty (count 0) for a month cup.
    Serialization::Dictionary<std::uint16_t, std::uint32_t> additional_params;
};

// Body of the claimed-awards post and of its reply.
struct UserClaimedAwardsModel {
    Serialization::Array<UserClaimedAwardModel> awards;
};

} // namespace Corvane::Awards::AwardsSystem::RequestsModels

namespace Corvane::Serialization {

template <> struct RecordTraits<Awards::AwardsSystem::RequestsModels::UserClaimedAwardModel> {
    using M = Awards::AwardsSystem::RequestsModels::UserClaimedAwardModel;
    static constexpr std::string_view Name = "UserClaimedAwardModel";
    static constexpr std::uint8_t ClassId = 11;
    static constexpr auto Fields =
        FieldList(Field(1, &M::id), Field(2, &M::obtained_at), Field(3, &M::additional_params));
};
template <> struct RecordTraits<Awards::AwardsSystem::RequestsModels::UserClaimedAwardsModel> {
    using M = Awards::AwardsSystem::RequestsModels::UserClaimedAwardsModel;
    static constexpr std::string_view Name = "UserClaimedAwardsModel";
    static constexpr std::uint8_t ClassId = 7;
    static constexpr auto Fields = FieldList(Field(1, &M::awards));
};
template <>
struct ContainerTraits<Awards::AwardsSystem::RequestsModels::UserClaimedAwardsModel>
    : Container<4, RecordProfile::ObjectForm> {};

} // namespace Corvane::Serialization
