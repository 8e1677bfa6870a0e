#pragma once

#include "storage/serialization/Dictionary.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Awards::DataModels {

// The cloud-sync record: award id to received time of the done cups and
// the accepted trophies.
struct AwardsSyncData {
    Serialization::Dictionary<std::uint32_t, std::uint64_t> ChallengeAwardsDict;
    Serialization::Dictionary<std::uint32_t, std::uint64_t> EventAwardsDict;
};

} // namespace Corvane::Awards::DataModels

namespace Corvane::Serialization {

template <> struct RecordTraits<Awards::DataModels::AwardsSyncData> {
    using M = Awards::DataModels::AwardsSyncData;
    static constexpr std::string_view Name = "AwardsSyncData";
    static constexpr std::uint8_t ClassId = 2;
    static constexpr auto Fields =
        FieldList(Field(1, &M::ChallengeAwardsDict), Field(2, &M::EventAwardsDict));
};
template <>
struct ContainerTraits<Awards::DataModels::AwardsSyncData> : Container<11, RecordProfile::ObjectForm> {};

} // namespace Corvane::Serialization
