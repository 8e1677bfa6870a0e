#pragma once

#include "events/water_sort/records/ClassId.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

// One flask of a level: its liquid layers.
struct WaterSortLevelFlaskDataModel {
    // Colour ids from the bottom layer to the top one (the last item).
    Serialization::List<std::uint32_t> Colors;
    bool IsEmpty = false; // the level file's mark that the flask starts empty
    // Not stored: filled when a level is prepared for play.
    bool IsCompleted = false;
    std::int32_t Id = 0; // the flask's index in its level
};

} // namespace Corvane::Tallyrun::Events::WaterSort

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::WaterSort::WaterSortLevelFlaskDataModel> {
    using Record = Tallyrun::Events::WaterSort::WaterSortLevelFlaskDataModel;
    static constexpr std::string_view Name = "WaterSortLevelFlaskDataModel";
    static constexpr std::uint8_t ClassId = Tallyrun::Events::WaterSort::ClassId::Flask;
    static constexpr bool ClassIdsAmongTypeCodes = true;
    static constexpr auto Fields = FieldList(Field(1, &Record::Colors), Field(2, &Record::IsEmpty));
};

} // namespace Corvane::Serialization
