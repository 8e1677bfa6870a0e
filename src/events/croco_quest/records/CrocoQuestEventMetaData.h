#pragma once

#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/records/CrocoQuestEventPackagesData.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// Only moves forward: Idle to Active at launch, to Finished at the end.
enum class CrocoQuestGeneralState : std::uint8_t { Idle = 0, Active = 1, Finished = 2 };

enum class CrocoQuestFinishReason : std::uint8_t { None = 0, Timeout = 1, Complete = 2 };

// Bits of CrocoQuestEventMetaData::Flags; each set once by its owner and
// never cleared, except RemovedFromConfig.
enum class CrocoQuestEventFlags : std::uint64_t {
    None = 0,
    ConditionsPassed = 1,
    RemovedFromConfig = 2,
    SegmentSelected = 4,
    BalanceApplied = 8,
    Terminated = 16,
    RewardsApplied = 32,
    LastChangeUsed = 64,
    BannerShown = 1024,
    BannerShownWithReadyResources = 2048,
    BannerShownAfterFinish = 4096,
    BannerDisappearShown = 8192,
    ScreenShown = 1048576,
    FinishPopupShown = 2097152,
    WidgetCompletedStateShown = 4194304,
};

// One event's identity and life state. It sits in exactly one of the meta
// lists of the common and finish records at a time.
struct CrocoQuestEventMetaData {
    std::uint32_t EventId = 0;
    std::uint32_t StartDate = 0;   // unix seconds (local wall clock); 0 before the start conditions pass
    std::uint32_t Duration = 0;    // seconds; the event ends at StartDate + Duration
    std::uint8_t GeneralState = 0; // CrocoQuestGeneralState
    std::uint64_t Flags = 0;       // CrocoQuestEventFlags
    std::uint8_t FinishReason = 0; // CrocoQuestFinishReason
    std::uint32_t MarkedFinishedDate = 0; // when marked removed from the config; 0 while actual
    std::string AnalyticsId;              // may be empty (absent) in a stored record
    std::uint8_t Segment = 0;             // balance segment; 0 is the default
    // Null only in a record that is not to be written: writing it fails whole.
    std::shared_ptr<CrocoQuestEventPackagesData> PackagesData;

    CrocoQuestGeneralState GeneralStateEnum() const {
        return static_cast<CrocoQuestGeneralState>(GeneralState);
    }
    void SetGeneralStateEnum(CrocoQuestGeneralState state) {
        GeneralState = static_cast<std::uint8_t>(state);
    }
    CrocoQuestFinishReason FinishReasonEnum() const {
        return static_cast<CrocoQuestFinishReason>(FinishReason);
    }
    void SetFinishReasonEnum(CrocoQuestFinishReason reason) {
        FinishReason = static_cast<std::uint8_t>(reason);
    }
    CrocoQuestEventFlags FlagsEnum() const { return static_cast<CrocoQuestEventFlags>(Flags); }
    void SetFlagsEnum(CrocoQuestEventFlags flags) { Flags = static_cast<std::uint64_t>(flags); }

    // Every bit of `flag` is set.
    bool HasFlag(std::uint64_t flag) const { return (Flags & flag) == flag; }
    bool HasFlag(CrocoQuestEventFlags flag) const { return HasFlag(static_cast<std::uint64_t>(flag)); }
    void SetFlag(CrocoQuestEventFlags flag) { Flags |= static_cast<std::uint64_t>(flag); }
    void ClearFlag(CrocoQuestEventFlags flag) { Flags &= ~static_cast<std::uint64_t>(flag); }

    // Marks the event finished now (the shared clock), and removed from the
    // config when told so. Saves nothing.
    void TransformToFinished(bool isRemovedFromConfig);
    // Undoes the removal mark. Saves nothing.
    void TransformToActual();
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::CrocoQuest::CrocoQuestEventMetaData> {
    using Record = Tallyrun::Events::CrocoQuest::CrocoQuestEventMetaData;
    static constexpr std::string_view Name = "CrocoQuestEventMetaData";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestEventMetaDataClassId;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::EventId), Field(2, &Record::StartDate), Field(3, &Record::Duration),
                  Field(4, &Record::GeneralState), Field(5, &Record::Flags), Field(6, &Record::FinishReason),
                  Field(7, &Record::MarkedFinishedDate), Field(8, &Record::AnalyticsId),
                  Field(9, &Record::Segment), Field(10, &Record::PackagesData));
};

} // namespace Corvane::Serialization
