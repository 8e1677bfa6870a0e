/*
 * Ties the framework's screen countdown to one event. Initialize keeps the event and sets up the
 * timer's texts; OnShow then starts the timer with the event's state signal, its finish date and a
 * test for an end without completion. OnShow has to come after Initialize.
 */
#include "events/water_sort/ui/WaterSortEventScreenTimer.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "events/water_sort/ui/IWaterSortScreenTimerEvent.h"

namespace Corvane::Tallyrun::Events::WaterSort {

void WaterSortEventScreenTimer::DescribeCopy(Engine::CopyDescription<WaterSortEventScreenTimer>& d) {
    d.Base<Core::EventKitScreenTimer>().Reference(&WaterSortEventScreenTimer::_root);
}

// A null event is accepted: the timer is bound without texts, and OnShow does nothing.
void WaterSortEventScreenTimer::Initialize(std::shared_ptr<IWaterSortScreenTimerEvent> ev) {
    _event = std::move(ev);
    Countdown().Bind(_timer);
    if (_event) {
        Countdown().Initialize(_timer, WaterSortConstants::EventTypeId, _event->EventId(), "um_sort_timer",
                               _event->Texts());
    }
}

void WaterSortEventScreenTimer::OnShow() {
    if (!_event) {
        return;
    }
    // Read through `_event`: a later Initialize may hand it another event.
    Show(
        &_event->StateChanged(), [this] { return _event && _event->IsFinishedNotCompleted(); },
        _event->FinishDate(), _event->Timers());
}

} // namespace Corvane::Tallyrun::Events::WaterSort
