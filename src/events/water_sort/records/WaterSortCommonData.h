#pragma once

#include "events/framework/records/ModuleCommonData.h"
#include "events/water_sort/records/ClassId.h"
#include "events/water_sort/records/WaterSortEventMetaDataModel.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

// Bits of WaterSortCommonData::Flags.
enum class WaterSortCommonFlags : std::uint64_t { None = 0, TutorialShown = 1 };

// The saved file "common_data": the events the module runs or still shows,
// its Version the module version that last opened the file. No element of
// either list is null in a record that is to be written.
struct WaterSortCommonData : Core::Records::ModuleCommonData<std::shared_ptr<WaterSortEventMetaDataModel>> {};

} // namespace Corvane::Tallyrun::Events::WaterSort

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::WaterSort::WaterSortCommonData> {
    using Record = Tallyrun::Events::WaterSort::WaterSortCommonData;
    static constexpr std::string_view Name = "WaterSortCommonData";
    static constexpr std::uint8_t ClassId = Tallyrun::Events::WaterSort::ClassId::Common;
    static constexpr bool ClassIdsAmongTypeCodes = true;
    static constexpr auto Fields = Tallyrun::Events::Core::Records::ModuleCommonDataFields<Record>();
};

template <>
struct ContainerTraits<Tallyrun::Events::WaterSort::WaterSortCommonData>
    : Container<Tallyrun::Events::WaterSort::ClassId::CommonContainer, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
