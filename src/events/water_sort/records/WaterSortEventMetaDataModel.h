#pragma once

#include "events/water_sort/records/ClassId.h"
#include "events/water_sort/records/WaterSortEventPackagesDataModel.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

enum class WaterSortGeneralState : std::uint8_t { Idle = 0, Active = 1, Finished = 2 };

enum class WaterSortFinishReason : std::uint8_t { None = 0, Timeout = 1, Complete = 2 };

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
struct WaterSortEventMetaDataModel {
    std::uint32_t EventId = 0;
    std::uint32_t StartDate = 0; // unix seconds
    std::uint32_t Duration = 0;  // seconds from StartDate to the finish
    std::uint8_t GeneralState = 0;
    std::uint64_t Flags = 0;
    std::uint8_t FinishReason = 0;
    // Unix seconds (local clock) when the event was marked removed; 0 while actual.
    std::uint32_t MarkedFinishedDate = 0;
    std::string AnalyticsId;
    std::uint8_t Segment = 0; // 1 to 6 once chosen
    // Never null in a record that is to be written: writing a null one fails whole.
    std::shared_ptr<WaterSortEventPackagesDataModel> PackagesData;

    WaterSortGeneralState GeneralStateEnum() const {
        return static_cast<WaterSortGeneralState>(GeneralState);
    }
    WaterSortFinishReason FinishReasonEnum() const {
        return static_cast<WaterSortFinishReason>(FinishReason);
    }
    WaterSortEventFlags FlagsEnum() const { return static_cast<WaterSortEventFlags>(Flags); }

    // Every bit of `flag` is set.
    bool HasFlag(WaterSortEventFlags flag) const {
        const auto bits = static_cast<std::uint64_t>(flag);
        return (Flags & bits) == bits;
    }
    void SetFlag(WaterSortEventFlags flag) { Flags |= static_cast<std::uint64_t>(flag); }
    void ClearFlag(WaterSortEventFlags flag) { Flags &= ~static_cast<std::uint64_t>(flag); }

    // Marks the event finished now (the shared clock), and removed from the
    // config when told so.
    void TransformToFinished(bool isRemovedFromConfig);
    // Undoes the removal mark.
    void TransformToActual();
};

} // namespace Corvane::Tallyrun::Events::WaterSort

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::WaterSort::WaterSortEventMetaDataModel> {
    using Record = Tallyrun::Events::WaterSort::WaterSortEventMetaDataModel;
    static constexpr std::string_view Name = "WaterSortEventMetaDataModel";
    static constexpr std::uint8_t ClassId = Tallyrun::Events::WaterSort::ClassId::EventMeta;
    static constexpr bool ClassIdsAmongTypeCodes = true;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::EventId), Field(2, &Record::StartDate), Field(3, &Record::Duration),
                  Field(4, &Record::GeneralState), Field(5, &Record::Flags), Field(6, &Record::FinishReason),
                  Field(7, &Record::MarkedFinishedDate), Field(8, &Record::AnalyticsId),
                  Field(9, &Record::Segment), Field(10, &Record::PackagesData));
};

} // namespace Corvane::Serialization
