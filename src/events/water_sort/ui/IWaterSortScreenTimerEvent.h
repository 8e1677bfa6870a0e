#pragma once

#include "base/Event.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::Core {
class EventsTimerBehaviour;
class SubControllerLocalization;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::WaterSort {

// What the event screen's countdown reads of its event. Main thread.
class IWaterSortScreenTimerEvent {
public:
    virtual ~IWaterSortScreenTimerEvent() = default;

    virtual std::uint32_t EventId() const = 0;
    // Unix seconds of the local clock.
    virtual std::uint32_t FinishDate() const = 0;
    // Finished for a reason other than completing its sequence.
    virtual bool IsFinishedNotCompleted() const = 0;
    virtual Base::Event<>& StateChanged() = 0;
    // Null: nothing stops the countdown at the finish time.
    virtual Core::EventsTimerBehaviour* Timers() = 0;
    // Null without the framework's texts.
    virtual Core::SubControllerLocalization* Texts() = 0;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
