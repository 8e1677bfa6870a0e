#pragma once

#include <cstdint>

// What every game's end tells the water sort event (its installer builds it
// for the game's binding, which hands it over under the module's type id).
namespace Corvane::Tallyrun::Events::WaterSort::Binding {

enum class RoundLogic : std::int32_t { CeilToInt = 0, FloorToInt = 1, RoundToInt = 2 };

struct WaterSortEventLevelData {
    float RewardCoefficient = 1;
    RoundLogic Round = RoundLogic::RoundToInt;
    bool ForceRoundToOne = false;
    bool operator==(const WaterSortEventLevelData&) const = default;
};

} // namespace Corvane::Tallyrun::Events::WaterSort::Binding
