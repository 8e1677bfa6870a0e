#pragma once

#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "storage/serialization/Array.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The level sequence of one segment, the resource "crocoquest_sequence…" of
// a levels package. Its level array is shared with the event record once
// the balance is applied.
namespace Corvane::Tallyrun::Events::CrocoQuest {

struct CrocoQuestEventSequenceLevel {
    std::string LevelId; // the play request's level id; may be empty (absent) in a stored record
    std::uint32_t Difficulty = 0;
};

struct CrocoQuestEventSequenceData {
    Serialization::Array<std::shared_ptr<CrocoQuestEventSequenceLevel>> Levels; // in play order
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::CrocoQuest::CrocoQuestEventSequenceLevel> {
    using Record = Tallyrun::Events::CrocoQuest::CrocoQuestEventSequenceLevel;
    static constexpr std::string_view Name = "CrocoQuestEventSequenceLevel";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestEventSequenceLevelClassId;
    static constexpr auto Fields = FieldList(Field(1, &Record::LevelId), Field(2, &Record::Difficulty));
};

template <> struct RecordTraits<Tallyrun::Events::CrocoQuest::CrocoQuestEventSequenceData> {
    using Record = Tallyrun::Events::CrocoQuest::CrocoQuestEventSequenceData;
    static constexpr std::string_view Name = "CrocoQuestEventSequenceData";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestEventSequenceDataClassId;
    static constexpr auto Fields = FieldList(Field(1, &Record::Levels));
};

template <>
struct ContainerTraits<Tallyrun::Events::CrocoQuest::CrocoQuestEventSequenceData>
    : Container<Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestEventSequenceDataContainerId,
                RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
