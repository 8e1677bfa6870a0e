#pragma once

#include "events/book_story/analytics/IBookAnalyticsEvent.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::BookStory {

// What the balance controller needs of its event; the event instance
// implements it and outlives the controller. Main thread.
class IBookEventParts : public IBookAnalyticsEvent {
public:
    // The saved content segment once one was set, else the one the event
    // selects now.
    virtual std::uint32_t Segment() = 0;
    virtual std::uint32_t VariantIndex() const = 0;
    virtual std::uint32_t BalanceIndex() const = 0;
    // Both write the progress record at once.
    virtual void SaveVariantIndex(std::uint32_t index) = 0;
    virtual void SaveBalanceIndex(std::uint32_t index) = 0;
};

} // namespace Corvane::Tallyrun::Events::BookStory
