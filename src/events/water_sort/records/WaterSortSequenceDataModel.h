#pragma once

#include "events/water_sort/records/ClassId.h"
#include "events/water_sort/records/WaterSortSequenceLevelDataModel.h"
#include "storage/serialization/Array.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

// A segment's levels package resource "Sequence{n}": its levels and move balance.
struct WaterSortSequenceDataModel {
    Serialization::Array<WaterSortSequenceLevelDataModel> Sequence;
    std::uint32_t InitialMoves = 0; // granted once, when the sequence is first applied
    float MovesPerFinish = 0;       // per counted won game, before the coefficient and rounding
    std::uint32_t LastStage = 0;
    std::uint32_t MovesForRewarded = 0; // per watched rewarded advert
};

} // namespace Corvane::Tallyrun::Events::WaterSort

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::WaterSort::WaterSortSequenceDataModel> {
    using Record = Tallyrun::Events::WaterSort::WaterSortSequenceDataModel;
    static constexpr std::string_view Name = "WaterSortSequenceDataModel";
    static constexpr std::uint8_t ClassId = Tallyrun::Events::WaterSort::ClassId::Sequence;
    static constexpr bool ClassIdsAmongTypeCodes = true;
    static constexpr auto Fields = FieldList(Field(1, &Record::Sequence), Field(2, &Record::InitialMoves),
                                             Field(3, &Record::MovesPerFinish), Field(4, &Record::LastStage),
                                             Field(5, &Record::MovesForRewarded));
};

template <>
struct ContainerTraits<Tallyrun::Events::WaterSort::WaterSortSequenceDataModel>
    : Container<Tallyrun::Events::WaterSort::ClassId::SequenceContainer, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
