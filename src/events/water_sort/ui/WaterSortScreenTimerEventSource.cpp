/*
 * Adapts one event and its controller to the interface the countdown reads, working out each
 * answer when it is asked for and storing none. Find is the way in by id; the object it makes
 * shares ownership of the event but only refers to the controller.
 */
#include "events/water_sort/ui/WaterSortScreenTimerEventSource.h"

#include "events/water_sort/event/WaterSortEvent.h"
#include "events/water_sort/module/WaterSortController.h"
#include "events/water_sort/progress/WaterSortEventProgressController.h"

namespace Corvane::Tallyrun::Events::WaterSort {

std::shared_ptr<IWaterSortScreenTimerEvent>
WaterSortScreenTimerEventSource::Find(WaterSortController& controller, std::uint32_t eventId) {
    auto ev = controller.EventsProcessor().GetEvent(eventId);
    return ev ? std::make_shared<WaterSortScreenTimerEventSource>(controller, std::move(ev)) : nullptr;
}

std::uint32_t WaterSortScreenTimerEventSource::EventId() const {
    return _event->EventId();
}

std::uint32_t WaterSortScreenTimerEventSource::FinishDate() const {
    return _event->FinishDate();
}

// A finished event with no progress object counts as not completed; an event in another state
// gives false whatever its progress.
bool WaterSortScreenTimerEventSource::IsFinishedNotCompleted() const {
    const WaterSortEventProgressController* progress = _event->Progress();
    return _event->GeneralState() == WaterSortGeneralState::Finished && !(progress && progress->IsComplete());
}

Base::Event<>& WaterSortScreenTimerEventSource::StateChanged() {
    return _event->EventStateChanged();
}

Core::EventsTimerBehaviour* WaterSortScreenTimerEventSource::Timers() {
    return _controller.Timers();
}

Core::SubControllerLocalization* WaterSortScreenTimerEventSource::Texts() {
    return _controller.Localization();
}

} // namespace Corvane::Tallyrun::Events::WaterSort
