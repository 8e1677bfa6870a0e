#pragma once

#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/records/CrocoQuestEventPackagesData.h"
#include "events/framework/records/ModuleEventLife.h"
#include "events/framework/records/ModuleEventMeta.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// Only moves forward: Idle to Active at launch, to Finished at the end.
using CrocoQuestGeneralState = Core::Records::ModuleEventState;
using CrocoQuestFinishReason = Core::Records::ModuleEventFinishReason;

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
struct CrocoQuestEventMetaData
    : Core::Records::ModuleEventMeta<CrocoQuestEventFlags, CrocoQuestGeneralState, CrocoQuestFinishReason> {
    // Null only in a record that is not to be written: writing it fails whole.
    std::shared_ptr<CrocoQuestEventPackagesData> PackagesData;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::CrocoQuest::CrocoQuestEventMetaData> {
    using Record = Tallyrun::Events::CrocoQuest::CrocoQuestEventMetaData;
    static constexpr std::string_view Name = "CrocoQuestEventMetaData";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestEventMetaDataClassId;
    static constexpr auto Fields =
        Tallyrun::Events::Core::Records::ModuleEventMetaFields<Record>(Field(10, &Record::PackagesData));
};

} // namespace Corvane::Serialization
