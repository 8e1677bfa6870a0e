#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersCommonData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEventData.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// How far an event's four packages have come, for the wait text.
struct SnakesAndLaddersPackagesState {
    bool BannerDownloaded = false;
    bool ResourcesDownloaded = false;
    bool LevelsDownloaded = false;
    bool LocalizationDownloaded = false;
    // Each validator has run and found its package valid.
    bool BannerValid = false;
    bool ResourcesValid = false;
    bool LevelsValid = false;
    bool LocalizationValid = false;
    // Every validator and cross-validator passed.
    bool AllValid = false;
};

// What the analytics read of one live event. The event implements it; every
// reference stays valid for the duration of one analytics call.
class SnakesAndLaddersAnalyticsSource {
public:
    virtual ~SnakesAndLaddersAnalyticsSource() = default;

    virtual const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const = 0;
    virtual const SnakesAndLaddersEventMetaData& MetaData() const = 0;
    virtual std::uint32_t StartDate() const = 0; // unix seconds, local clock
    virtual std::uint32_t CellPosition() const = 0;
    virtual std::uint32_t Dices() const = 0;
    virtual std::uint32_t LeaderboardPosition() const = 0;
    // Awards can still be won.
    virtual bool CanWinAwards() const = 0;
    // The award of a finishing place; 0 for none.
    virtual std::uint32_t AwardIdForPlace(std::uint32_t place) const = 0;
    // Null before the event's data exists.
    virtual const SnakesAndLaddersEventData* EventData() const = 0;
    virtual SnakesAndLaddersPackagesState Packages() const = 0;
    // The balance variant the levels package was read with.
    virtual std::uint32_t BalanceDays() const = 0;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
