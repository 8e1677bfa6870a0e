#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/records/MasterConfig.h"
#include "events/holiday/records/EventPersistantData.h"
#include "events/holiday/records/SegmentBalance.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::Preparation {

// What the holiday's analytics read of one event; the event instance
// implements it. Main thread.
class IHolidayAnalyticsEvent {
public:
    virtual ~IHolidayAnalyticsEvent() = default;

    virtual const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const = 0;
    virtual std::uint32_t EventId() const = 0;
    virtual PreparationEventState SavedState() const = 0;
    virtual std::uint32_t ContentSegment() const = 0;
    virtual bool IsLevelsModeSet() const = 0;
    virtual Preparation::LevelsMode LevelsMode() const = 0;
    // The saved IsWin flag.
    virtual bool IsWin() const = 0;
    virtual std::int32_t EventProgress() const = 0;
    virtual std::uint32_t Stage() const = 0;
    virtual bool IsSkipped() const = 0;
    // None until the balance is read.
    virtual const SegmentBalance* Segment() const = 0;
    virtual bool IsPackageDownloaded(Core::Records::EventPackageType type) const = 0;
};

} // namespace Corvane::Tallyrun::Events::Preparation
