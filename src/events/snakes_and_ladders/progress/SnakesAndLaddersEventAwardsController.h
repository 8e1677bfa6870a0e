#pragma once

#include "events/snakes_and_ladders/progress/SnakesAndLaddersEventContext.h"

#include <cstdint>

// An event's awards by finishing place. An award's value is the run number
// × 10 + place − 1, so each restart looks up its own block of ten.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersEventAwardsController {
public:
    explicit SnakesAndLaddersEventAwardsController(SnakesAndLaddersEventContext& context)
        : _context(context) {}

    // 0 when the configuration has no award for the place.
    std::uint32_t GetAwardId(std::uint32_t place) const;
    // Claims the award of the player's finishing place, synchronised.
    void TryClaimAward() const;
    void Cache() const;
    void UseNewAwards(Serialization::Array<Core::Records::MasterConfigEventAward> awards);

private:
    SnakesAndLaddersEventContext& _context;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
