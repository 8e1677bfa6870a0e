#pragma once

#include "events/framework/records/MasterConfig.h"
#include "events/water_sort/records/ClassId.h"
#include "storage/serialization/Array.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

// The packages one event uses.
struct WaterSortEventPackagesDataModel {
    Serialization::Array<Core::Records::MasterConfigEventPackage> Current; // in use
    // Newer packages waiting to replace current ones, at most one per type.
    Serialization::List<Core::Records::MasterConfigEventPackage> Update;
};

} // namespace Corvane::Tallyrun::Events::WaterSort

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::WaterSort::WaterSortEventPackagesDataModel> {
    using Record = Tallyrun::Events::WaterSort::WaterSortEventPackagesDataModel;
    static constexpr std::string_view Name = "WaterSortEventPackagesDataModel";
    static constexpr std::uint8_t ClassId = Tallyrun::Events::WaterSort::ClassId::EventPackages;
    static constexpr bool ClassIdsAmongTypeCodes = true;
    static constexpr auto Fields = FieldList(Field(1, &Record::Current), Field(2, &Record::Update));
};

} // namespace Corvane::Serialization
