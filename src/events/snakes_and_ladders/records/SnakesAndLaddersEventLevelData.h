#pragma once

// What a won ordinary game tells the snakes-and-ladders race (its installer
// builds it for the game's binding, which hands it over under the module's
// type id and the module reads it back by this very type).
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

struct SnakesAndLaddersEventLevelData {
    bool IsAcceptable = false;
    float RewardCoefficient = 1.0f;
    bool operator==(const SnakesAndLaddersEventLevelData&) const = default;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
