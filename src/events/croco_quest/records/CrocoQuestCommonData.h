#pragma once

#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/records/CrocoQuestEventMetaData.h"
#include "events/framework/records/ModuleCommonData.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// Bits of CrocoQuestCommonData::Flags.
enum class CrocoQuestCommonFlags : std::uint64_t { None = 0, TutorialShown = 1, WelcomePopupShown = 2 };

// The module-wide record, the file "common_data". Its Version, when empty,
// reads as "0.0.0"; CachedEvents are in the order the master config first
// named them; an event that left the config or showed its finish popup waits
// in PreRemovedEvents; Flags are CrocoQuestCommonFlags.
struct CrocoQuestCommonData : Core::Records::ModuleCommonData<std::shared_ptr<CrocoQuestEventMetaData>> {};

} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::CrocoQuest::CrocoQuestCommonData> {
    using Record = Tallyrun::Events::CrocoQuest::CrocoQuestCommonData;
    static constexpr std::string_view Name = "CrocoQuestCommonData";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestCommonDataClassId;
    static constexpr auto Fields = Tallyrun::Events::Core::Records::ModuleCommonDataFields<Record>();
};

template <>
struct ContainerTraits<Tallyrun::Events::CrocoQuest::CrocoQuestCommonData>
    : Container<Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestCommonDataContainerId,
                RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
