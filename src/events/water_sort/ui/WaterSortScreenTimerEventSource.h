#pragma once

#include "events/water_sort/ui/IWaterSortScreenTimerEvent.h"

#include <memory>

namespace Corvane::Tallyrun::Events::WaterSort {

class WaterSortController;
class WaterSortEvent;

// A running event of the controller as the event screen's countdown sees
// it. Holds the event while the countdown uses it; the controller outlives
// both.
class WaterSortScreenTimerEventSource final : public IWaterSortScreenTimerEvent {
public:
    // Null when the controller holds no event of this id.
    static std::shared_ptr<IWaterSortScreenTimerEvent> Find(WaterSortController& controller,
                                                            std::uint32_t eventId);

    WaterSortScreenTimerEventSource(WaterSortController& controller, std::shared_ptr<WaterSortEvent> ev)
        : _controller(controller), _event(std::move(ev)) {}

    std::uint32_t EventId() const override;
    std::uint32_t FinishDate() const override;
    bool IsFinishedNotCompleted() const override;
    Base::Event<>& StateChanged() override;
    Core::EventsTimerBehaviour* Timers() override;
    Core::SubControllerLocalization* Texts() override;

private:
    WaterSortController& _controller;
    std::shared_ptr<WaterSortEvent> _event;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
