#pragma once

#include "storage/serialization/Array.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::ModulesImplementation::Events::Core::Data {

// The level records of an event's level pack, as the game plays them. Their
// stored layout (and the pack's root, EventCoreLevelsData) is in
// records/serialization/EventCoreLevelsData.h. A seed read from a pack is
// never null: an absent one reads back empty.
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

} // namespace Corvane::Tallyrun::ModulesImplementation::Events::Core::Data
