#pragma once

#include "storage/serialization/Array.h"
#include "storage/serialization/Dictionary.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::ModulesImplementation::Events::Core::Data {

// The level records of an event's level pack, as the game plays them. They
// sit in the records api, below the game session that plays their seeds and
// the events api that carries them in an event level's game data. A seed
// read from a pack is never null: an absent one reads back empty.
struct EventCoreStageData {
    std::string Seed;
    std::int32_t Adds{};

    friend bool operator==(const EventCoreStageData&, const EventCoreStageData&) = default;
};

// One level; index 2 held a field of older versions.
struct EventCoreLevelData {
    std::string Id;
    Serialization::Array<EventCoreStageData> Stages;

    friend bool operator==(const EventCoreLevelData&, const EventCoreLevelData&) = default;
};

// The levels of an event's level pack (its entry "levels") by level key.
struct EventCoreLevelsData {
    Serialization::Dictionary<std::string, EventCoreLevelData> Levels;

    friend bool operator==(const EventCoreLevelsData&, const EventCoreLevelsData&) = default;
};

} // namespace Corvane::Tallyrun::ModulesImplementation::Events::Core::Data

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

template <>
struct Corvane::Serialization::ContainerTraits<
    Corvane::Tallyrun::ModulesImplementation::Events::Core::Data::EventCoreLevelsData> : Container<25> {};
