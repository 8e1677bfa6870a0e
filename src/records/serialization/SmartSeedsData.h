/*
 * Describes the saved smart-seed state: a sequence index, the last balance id and a list of flags,
 * with the traits that store them under indexes 1 to 3.
 */
#pragma once

#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Gameplay::SmartSeeds::Data {

// The smart-seed state, saved under "save/smart_seeds.bin".
struct SmartSeedsData {
    // Starts at -1, not 0, so a new state can be told from one that holds index 0. Check for it
    // before using the value as an array position.
    std::int16_t SequenceIdx = -1;
    std::string LastBalanceId;
    Serialization::List<bool> FirstStageCompleteHistory;

    friend bool operator==(const SmartSeedsData&, const SmartSeedsData&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay::SmartSeeds::Data

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Gameplay::SmartSeeds::Data::SmartSeedsData> {
    using Record = Corvane::Tallyrun::Gameplay::SmartSeeds::Data::SmartSeedsData;
    static constexpr std::string_view Name = "SmartSeedsData";
    static constexpr std::uint8_t ClassId = 28;
    static constexpr auto Fields = FieldList(Field(1, &Record::SequenceIdx), Field(2, &Record::LastBalanceId),
                                             Field(3, &Record::FirstStageCompleteHistory));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Gameplay::SmartSeeds::Data::SmartSeedsData>
    : Container<28> {};
