/*
 * Pairs a level id with its stage, as the element type of WaterSortSequenceDataModel::Sequence,
 * and maps both for the serializer.
 */
#pragma once

#include "events/water_sort/records/ClassId.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

// One level of a sequence, in play order.
struct WaterSortSequenceLevelDataModel {
    std::uint32_t Id = 0; // names the level resource
    std::uint32_t Stage = 0;
};

} // namespace Corvane::Tallyrun::Events::WaterSort

namespace Corvane::Serialization {

// No ContainerTraits follows, unlike for the sequence itself: an entry is stored inside its
// sequence's array, not as a resource of its own.
template <> struct RecordTraits<Tallyrun::Events::WaterSort::WaterSortSequenceLevelDataModel> {
    using Record = Tallyrun::Events::WaterSort::WaterSortSequenceLevelDataModel;
    static constexpr std::string_view Name = "WaterSortSequenceLevelDataModel";
    static constexpr std::uint8_t ClassId = Tallyrun::Events::WaterSort::ClassId::SequenceLevel;
    static constexpr bool ClassIdsAmongTypeCodes = true;
    static constexpr auto Fields = FieldList(Field(1, &Record::Id), Field(2, &Record::Stage));
};

} // namespace Corvane::Serialization
