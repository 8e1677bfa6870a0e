#pragma once

#include "events/book_story/records/EventProgressModel.h"
#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/records/MasterConfig.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::BookStory {

// What the book's analytics read of one event; the event instance
// implements it. Main thread.
class IBookAnalyticsEvent {
public:
    virtual ~IBookAnalyticsEvent() = default;

    virtual const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const = 0;
    virtual std::uint32_t EventId() const = 0;
    virtual bool IsSkipped() const = 0;
    virtual BookStoryEventState SavedState() const = 0;
    // The saved content segment.
    virtual std::uint32_t ContentSegment() const = 0;
    // The record's IsCompleted.
    virtual bool IsCompletedState() const = 0;
    virtual bool IsWinPopupShown() const = 0;
    virtual std::int32_t CurrentLevelIndex() const = 0;
    // Of the progress entry of the balance in force.
    virtual std::uint32_t CurrentStage() const = 0;
    virtual bool IsPackageDownloaded(Core::Records::EventPackageType type) const = 0;
};

} // namespace Corvane::Tallyrun::Events::BookStory
