#pragma once

// What a won ordinary game tells the snakes-and-ladders race (type 104): the
// game adds it to a game result under 104 and the module reads it back by
// this very type, so both sides must share this one definition.
namespace Corvane::Tallyrun::Events {

struct SnakesAndLaddersEventLevelData {
    bool IsAcceptable = false;
    float RewardCoefficient = 1.0f;
    bool operator==(const SnakesAndLaddersEventLevelData&) const = default;
};

} // namespace Corvane::Tallyrun::Events
