/*
 * Turns a finishing place into an award id and claims it through the awards bridge. The place
 * comes from the event's record, so it must be stored there before TryClaimAward runs.
 */
#include "events/snakes_and_ladders/progress/SnakesAndLaddersEventAwardsController.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

std::uint32_t SnakesAndLaddersEventAwardsController::GetAwardId(std::uint32_t place) const {
    // Place 0 means not finished; it would also wrap the subtraction below on a first run.
    if (place == 0) {
        return 0;
    }
    const auto& restarts = _context.MetaData().RestartsData;
    // Third place in run 2 looks for 2 * 10 + 3 - 1 = 22.
    const std::uint32_t value = (restarts ? restarts->RestartNumber : 0) * 10 + place - 1;
    const auto& awards = _context.Awards;
    const auto award = std::ranges::find_if(awards, [value](const auto& a) { return a.Value == value; });
    return award == awards.end() ? 0 : award->AwardId;
}

void SnakesAndLaddersEventAwardsController::TryClaimAward() const {
    if (const auto award = GetAwardId(_context.MetaData().FinishPosition); award != 0) {
        _context.AwardsBridge.ClaimAward(award, true);
    }
}

void SnakesAndLaddersEventAwardsController::Cache() const {
    _context.AwardsBridge.CacheAwards(&_context.Awards);
}

void SnakesAndLaddersEventAwardsController::UseNewAwards(
    Serialization::Array<Core::Records::MasterConfigEventAward> awards) {
    _context.Awards = std::move(awards);
    Cache();
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
