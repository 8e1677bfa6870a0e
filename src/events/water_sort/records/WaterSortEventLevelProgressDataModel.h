#pragma once

#include "events/water_sort/records/ClassId.h"
#include "events/water_sort/records/WaterSortLevelFlaskDataModel.h"
#include "storage/serialization/Array.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

// The level in play, changed in place by every pour.
struct WaterSortEventLevelProgressDataModel {
    std::uint32_t Id = 0;
    std::uint32_t Difficulty = 0;
    std::uint32_t FlasksCount = 0;
    std::uint32_t FlasksCapacity = 0; // layers one flask holds; the same for every flask
    Serialization::Array<WaterSortLevelFlaskDataModel> Flasks; // current contents, in screen order
    bool IsLevelStarted = false;                               // set at the first pour
    bool IsLevelCompleted = false;
    std::uint32_t ColorsCount = 0; // distinct colour ids over all flasks
};

} // namespace Corvane::Tallyrun::Events::WaterSort

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::WaterSort::WaterSortEventLevelProgressDataModel> {
    using Record = Tallyrun::Events::WaterSort::WaterSortEventLevelProgressDataModel;
    static constexpr std::string_view Name = "WaterSortEventLevelProgressDataModel";
    static constexpr std::uint8_t ClassId = Tallyrun::Events::WaterSort::ClassId::CurrentProgress;
    static constexpr bool ClassIdsAmongTypeCodes = true;
    static constexpr auto Fields = FieldList(
        Field(1, &Record::Id), Field(2, &Record::Difficulty), Field(3, &Record::FlasksCount),
        Field(4, &Record::FlasksCapacity), Field(5, &Record::Flasks), Field(6, &Record::IsLevelStarted),
        Field(7, &Record::IsLevelCompleted), Field(8, &Record::ColorsCount));
};

} // namespace Corvane::Serialization
