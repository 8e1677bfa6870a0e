#pragma once

#include "base/Random.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/bridges/SubControllerRewards.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/timers/EventsTimerBehaviour.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalyticsSource.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersCommonData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEventData.h"

#include <cstdint>
#include <functional>

// What one event's controllers reach it through. The event fills it; tests
// build it directly. Every reference outlives the controllers made over it,
// and the event data's Board and Progress are never null once a controller
// runs. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

struct SnakesAndLaddersEventContext {
    // The event's record, looked up at each call: the common data's lists
    // move records, so a reference kept across calls would dangle.
    std::function<SnakesAndLaddersEventMetaData&()> MetaData;
    Serialization::Array<Core::Records::MasterConfigEventAward>& Awards;
    SnakesAndLaddersEventData& Data;
    // The module's common record (the last dice pattern lives there).
    SnakesAndLaddersCommonData& Common;
    std::function<void()> SaveData;
    std::function<void()> SaveCommon;
    const Core::SubControllerRewards& Rewards;
    const Core::SubControllerAwards& AwardsBridge;
    // Unix seconds of the local clock.
    std::function<std::uint32_t()> Now;
    // The opponents' throws wait on it.
    Core::EventsTimerBehaviour& Timers;
    // Every draw of the race; a seed fixes a whole race.
    Base::Random& Random;
    const SnakesAndLaddersAnalyticsSource& AnalyticsSource;

    bool HasFlag(SnakesAndLaddersEventFlags flag) const {
        return (MetaData().Flags & static_cast<std::uint64_t>(flag)) != 0;
    }
    void SetFlag(SnakesAndLaddersEventFlags flag) { MetaData().Flags |= static_cast<std::uint64_t>(flag); }
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
