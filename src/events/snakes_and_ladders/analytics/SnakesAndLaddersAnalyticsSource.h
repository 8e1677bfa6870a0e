#pragma once

#include "events/framework/analytics/EventKitAnalyticsSource.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersCommonData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEventData.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

using SnakesAndLaddersPackagesState = Core::Analytics::EventKitPackagesState;

// What the analytics read of one live event, and of its race. The event
// implements it; every reference stays valid for the duration of one
// analytics call.
class SnakesAndLaddersAnalyticsSource
    : public Core::Analytics::EventKitAnalyticsSource<SnakesAndLaddersEventMetaData,
                                                      SnakesAndLaddersEventData> {
public:
    virtual std::uint32_t StartDate() const = 0; // unix seconds, local clock
    virtual std::uint32_t CellPosition() const = 0;
    virtual std::uint32_t Dices() const = 0;
    virtual std::uint32_t LeaderboardPosition() const = 0;
    // Awards can still be won.
    virtual bool CanWinAwards() const = 0;
    // The award of a finishing place; 0 for none.
    virtual std::uint32_t AwardIdForPlace(std::uint32_t place) const = 0;
    // The balance variant the levels package was read with.
    virtual std::uint32_t BalanceDays() const = 0;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
