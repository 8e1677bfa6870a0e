#pragma once

#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/records/CrocoQuestEventMetaData.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// Bits of CrocoQuestCommonData::Flags.
enum class CrocoQuestCommonFlags : std::uint64_t { None = 0, TutorialShown = 1, WelcomePopupShown = 2 };

// The module-wide record, the file "common_data".
struct CrocoQuestCommonData {
    std::string Version; // the module version that last wrote it; empty reads as "0.0.0"
    // Events known from the master config, in the order first met.
    Serialization::List<std::shared_ptr<CrocoQuestEventMetaData>> CachedEvents;
    // Events that left the config or showed their finish popup, waiting to be archived.
    Serialization::List<std::shared_ptr<CrocoQuestEventMetaData>> PreRemovedEvents;
    std::uint64_t Flags = 0; // CrocoQuestCommonFlags
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::CrocoQuest::CrocoQuestCommonData> {
    using Record = Tallyrun::Events::CrocoQuest::CrocoQuestCommonData;
    static constexpr std::string_view Name = "CrocoQuestCommonData";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestCommonDataClassId;
    static constexpr auto Fields = FieldList(Field(1, &Record::Version), Field(2, &Record::CachedEvents),
                                             Field(3, &Record::PreRemovedEvents), Field(4, &Record::Flags));
};

template <>
struct ContainerTraits<Tallyrun::Events::CrocoQuest::CrocoQuestCommonData>
    : Container<Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestCommonDataContainerId,
                RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
