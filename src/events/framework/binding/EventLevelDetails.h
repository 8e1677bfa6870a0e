#pragma once

#include "events/framework/api/SnakesAndLaddersEventLevelData.h"

#include <cstdint>
#include <map>
#include <string>

// The per-type details a game result carries, one struct per event type that
// reads them: each module's identity builds its own (EventModuleIdentity's
// LevelEndDetails) and takes it out of the result's map by its type id.
namespace Corvane::Tallyrun::Events::Binding {

// Holiday: the game's time, the hints used as {"Hint": count}, the score.
struct EventPreparationLevelAdditionalData {
    float TimeSec = 0;
    std::map<std::string, std::string> Boosters;
    std::int32_t Score = 0;
    bool operator==(const EventPreparationLevelAdditionalData&) const = default;
};

enum class RoundLogic : std::int32_t { CeilToInt = 0, FloorToInt = 1, RoundToInt = 2 };

// Water sort.
struct WaterSortEventLevelData {
    float RewardCoefficient = 1;
    RoundLogic Round = RoundLogic::RoundToInt;
    bool ForceRoundToOne = false;
    bool operator==(const WaterSortEventLevelData&) const = default;
};

// Snakes and ladders, of a won game only: the module's own type.
using Events::SnakesAndLaddersEventLevelData;

} // namespace Corvane::Tallyrun::Events::Binding
