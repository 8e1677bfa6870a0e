#pragma once

#include "events/water_sort/records/ClassId.h"
#include "events/water_sort/records/WaterSortEventMetaDataModel.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

// The saved file "finish_data": the meta records of fully finished events.
struct WaterSortFinishDataModel {
    // Elements are never null in a record that is to be written.
    Serialization::List<std::shared_ptr<WaterSortEventMetaDataModel>> FinishedEvents;
};

} // namespace Corvane::Tallyrun::Events::WaterSort

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::WaterSort::WaterSortFinishDataModel> {
    using Record = Tallyrun::Events::WaterSort::WaterSortFinishDataModel;
    static constexpr std::string_view Name = "WaterSortFinishDataModel";
    static constexpr std::uint8_t ClassId = Tallyrun::Events::WaterSort::ClassId::FinishData;
    static constexpr bool ClassIdsAmongTypeCodes = true;
    static constexpr auto Fields = FieldList(Field(1, &Record::FinishedEvents));
};

template <>
struct ContainerTraits<Tallyrun::Events::WaterSort::WaterSortFinishDataModel>
    : Container<Tallyrun::Events::WaterSort::ClassId::FinishDataContainer, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
