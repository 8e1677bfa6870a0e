#pragma once

#include <cstdint>
#include <map>
#include <string>

// What every game's end tells the holiday event (its installer builds it for
// the game's binding, which hands it over under the module's type id): the
// game's time, the hints used as {"Hint": count}, the score.
namespace Corvane::Tallyrun::Events::Preparation {

struct EventPreparationLevelAdditionalData {
    float TimeSec = 0;
    std::map<std::string, std::string> Boosters;
    std::int32_t Score = 0;
    bool operator==(const EventPreparationLevelAdditionalData&) const = default;
};

} // namespace Corvane::Tallyrun::Events::Preparation
