/*
 * Describes an event's level pack as a tree: the root maps text keys to levels, and levels hold
 * stages. The level type comes from an included header while its storage traits are given here, so
 * code that stores such records needs this header too.
 */
#pragma once

#include "events/framework/api/EventCoreLevelData.h"
#include "storage/serialization/Dictionary.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::ModulesImplementation::Events::Core::Data {

// The levels of an event's level pack (its entry "levels") by level key.
struct EventCoreLevelsData {
    // The map key and the Id stored inside a level are separate values; nothing here makes them
    // equal.
    Serialization::Dictionary<std::string, EventCoreLevelData> Levels;

    friend bool operator==(const EventCoreLevelsData&, const EventCoreLevelsData&) = default;
};

} // namespace Corvane::Tallyrun::ModulesImplementation::Events::Core::Data

// The traits go from the innermost record outwards. A specialisation has to be declared before any
// code that would otherwise instantiate the primary template.
template <>
struct Corvane::Serialization::RecordTraits<
    Corvane::Tallyrun::ModulesImplementation::Events::Core::Data::EventCoreStageData> {
    using Record = Corvane::Tallyrun::ModulesImplementation::Events::Core::Data::EventCoreStageData;
    static constexpr std::string_view Name = "EventCoreStageData";
    static constexpr std::uint8_t ClassId = 27;
    static constexpr auto Fields = FieldList(Field(1, &Record::Seed), Field(2, &Record::Adds));
};

template <>
struct Corvane::Serialization::RecordTraits<
    Corvane::Tallyrun::ModulesImplementation::Events::Core::Data::EventCoreLevelData> {
    using Record = Corvane::Tallyrun::ModulesImplementation::Events::Core::Data::EventCoreLevelData;
    static constexpr std::string_view Name = "EventCoreLevelData";
    static constexpr std::uint8_t ClassId = 26;
    // Index 2 is passed over. Moving Stages from 3 to 2 would lose touch with data already written
    // under 3.
    static constexpr auto Fields = FieldList(Field(1, &Record::Id), Field(3, &Record::Stages));
};

template <>
struct Corvane::Serialization::RecordTraits<
    Corvane::Tallyrun::ModulesImplementation::Events::Core::Data::EventCoreLevelsData> {
    using Record = Corvane::Tallyrun::ModulesImplementation::Events::Core::Data::EventCoreLevelsData;
    static constexpr std::string_view Name = "EventCoreLevelsData";
    static constexpr std::uint8_t ClassId = 25;
    static constexpr auto Fields = FieldList(Field(1, &Record::Levels));
};

// Only the pack as a whole has a container; its 25 matches the root's ClassId, while 26 and 27
// belong to the nested records.
template <>
struct Corvane::Serialization::ContainerTraits<
    Corvane::Tallyrun::ModulesImplementation::Events::Core::Data::EventCoreLevelsData> : Container<25> {};
