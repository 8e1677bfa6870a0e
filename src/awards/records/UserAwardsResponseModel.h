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

// One award of the user-awards reply.
struct UserAwardsResponseAwardModel {
    std::uint32_t id = 0;
    std::string type;
    // Stored as the local award's received time, as it comes.
    std::uint64_t obtained_at = 0;
    // Key 1 crown type, key 2 rank.
    Serialization::Dictionary<std::uint16_t, std::uint32_t> additional_params;
};

// Body of the user-awards reply.
struct UserAwardsResponseModel {
    Serialization::Array<UserAwardsResponseAwardModel> awards;
    // The service's time mark of this answer, sent back with the next request.
    std::int64_t timestamp = 0;
};

} // namespace Corvane::Awards::AwardsSystem::RequestsModels

namespace Corvane::Serialization {

template <> struct RecordTraits<Awards::AwardsSystem::RequestsModels::UserAwardsResponseAwardModel> {
    using M = Awards::AwardsSystem::RequestsModels::UserAwardsResponseAwardModel;
    static constexpr std::string_view Name = "UserAwardsResponseAwardModel";
    static constexpr std::uint8_t ClassId = 9;
    static constexpr auto Fields = FieldList(Field(1, &M::id), Field(2, &M::type), Field(3, &M::obtained_at),
                                             Field(4, &M::additional_params));
};
template <> struct RecordTraits<Awards::AwardsSystem::RequestsModels::UserAwardsResponseModel> {
    using M = Awards::AwardsSystem::RequestsModels::UserAwardsResponseModel;
    static constexpr std::string_view Name = "UserAwardsResponseModel";
    static constexpr std::uint8_t ClassId = 6;
    static constexpr auto Fields = FieldList(Field(1, &M::awards), Field(2, &M::timestamp));
};
template <>
struct ContainerTraits<Awards::AwardsSystem::RequestsModels::UserAwardsResponseModel>
    : Container<3, RecordProfile::ObjectForm> {};

} // namespace Corvane::Serialization
