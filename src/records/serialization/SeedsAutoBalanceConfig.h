/*
 * Describes the auto-balance settings as three small numbers and three string ids, with the traits
 * that map them to stored indexes 1 to 6.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Gameplay::SmartSeeds::Data {

// The auto-balance settings of the downloaded resource
// "seeds_auto_balance_config"; its reader checks the values.
struct SeedsAutoBalanceConfig {
    // The numbers are unsigned bytes, so they hold 0 to 255 and a larger value wraps when
    // assigned: 256 becomes 0. Without data they are 0 and the ids are empty.
    std::uint8_t TierCalculationWindowSize{};
    std::uint8_t MediumThreshold{};
    std::uint8_t HardThreshold{};
    std::string LightDbId;
    std::string MediumDbId;
    std::string HardDbId;

    friend bool operator==(const SeedsAutoBalanceConfig&, const SeedsAutoBalanceConfig&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay::SmartSeeds::Data

template <>
struct Corvane::Serialization::RecordTraits<
    Corvane::Tallyrun::Gameplay::SmartSeeds::Data::SeedsAutoBalanceConfig> {
    using Record = Corvane::Tallyrun::Gameplay::SmartSeeds::Data::SeedsAutoBalanceConfig;
    static constexpr std::string_view Name = "SeedsAutoBalanceConfig";
    static constexpr std::uint8_t ClassId = 30;
    // The content is downloaded, so these indexes have to agree with the resource as well as with
    // this struct.
    static constexpr auto Fields =
        FieldList(Field(1, &Record::TierCalculationWindowSize), Field(2, &Record::MediumThreshold),
                  Field(3, &Record::HardThreshold), Field(4, &Record::LightDbId),
                  Field(5, &Record::MediumDbId), Field(6, &Record::HardDbId));
};

template <>
struct Corvane::Serialization::ContainerTraits<
    Corvane::Tallyrun::Gameplay::SmartSeeds::Data::SeedsAutoBalanceConfig> : Container<30> {};
