#pragma once

#include "events/framework/api/SnakesAndLaddersEventLevelData.h"

#include <cstdint>
#include <map>
#include <string>

// The per-type details the game adds to a game result, one struct per event
// type that reads them (the holiday, water-sort and snakes-and-ladders
// modules take them out of the result's map by type id).
namespace Corvane::Tallyrun::Events::Binding {

// Holiday (101): the game's time, the hints used as {"Hint": count}, the score.
struct EventPreparationLevelAdditionalData {
    float TimeSec = 0;
    std::map<std::string, std::string> Boosters;
    std::int32_t Score = 0;
    bool operator==(const EventPreparationLevelAdditionalData&) const = default;
};

enum class RoundLogic : std::int32_t { CeilToInt = 0, FloorToInt = 1, RoundToInt = 2 };

// Water sort (111).
struct WaterSortEventLevelData {
    float RewardCoefficient = 1;
    RoundLogic Round = RoundLogic::RoundToInt;
    bool ForceRoundToOne = false;
    bool operator==(const WaterSortEventLevelData&) const = default;
};

// Snakes and ladders (104), of a won game only: the module's own type.
using Events::SnakesAndLaddersEventLevelData;

} // namespace Corvane::Tallyrun::Events::Binding
