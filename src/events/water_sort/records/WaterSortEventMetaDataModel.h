#pragma once

#include "events/framework/records/ModuleEventLife.h"
#include "events/framework/records/ModuleEventMeta.h"
#include "events/water_sort/records/ClassId.h"
#include "events/water_sort/records/WaterSortEventPackagesDataModel.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

using WaterSortGeneralState = Core::Records::ModuleEventState;
using WaterSortFinishReason = Core::Records::ModuleEventFinishReason;

// Bits of WaterSortEventMetaDataModel::Flags.
enum class WaterSortEventFlags : std::uint64_t {
    None = 0,
    ConditionsPassed = 1,
    RemovedFromConfig = 2,
    SegmentSelected = 4,
    BalanceApplied = 8,
    Terminated = 16,
    RewardsApplied = 32, // reserved: nothing sets or reads it
    LastChangeUsed = 64,
    BannerShown = 1024,
    BannerShownWithReadyResources = 2048,
    BannerShownAfterFinish = 4096,
    BannerDisappearShown = 8192,
    ScreenShown = 1048576,
    FinishPopupShown = 2097152,
};

// One event's identity and state, an element of the common and finish data.
struct WaterSortEventMetaDataModel
    : Core::Records::ModuleEventMeta<WaterSortEventFlags, WaterSortGeneralState, WaterSortFinishReason> {
    // Never null in a record that is to be written: writing a null one fails whole.
    std::shared_ptr<WaterSortEventPackagesDataModel> PackagesData;
};

} // namespace Corvane::Tallyrun::Events::WaterSort

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::WaterSort::WaterSortEventMetaDataModel> {
    using Record = Tallyrun::Events::WaterSort::WaterSortEventMetaDataModel;
    static constexpr std::string_view Name = "WaterSortEventMetaDataModel";
    static constexpr std::uint8_t ClassId = Tallyrun::Events::WaterSort::ClassId::EventMeta;
    static constexpr bool ClassIdsAmongTypeCodes = true;
    static constexpr auto Fields =
        Tallyrun::Events::Core::Records::ModuleEventMetaFields<Record>(Field(10, &Record::PackagesData));
};

} // namespace Corvane::Serialization
