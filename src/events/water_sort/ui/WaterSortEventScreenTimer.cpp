#include "events/water_sort/ui/WaterSortEventScreenTimer.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "events/water_sort/ui/IWaterSortScreenTimerEvent.h"

namespace Corvane::Tallyrun::Events::WaterSort {

void WaterSortEventScreenTimer::DescribeCopy(Engine::CopyDescription<WaterSortEventScreenTimer>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WaterSortEventScreenTimer::_root)
        .Reference(&WaterSortEventScreenTimer::_timer);
}

void WaterSortEventScreenTimer::Initialize(std::shared_ptr<IWaterSortScreenTimerEvent> ev) {
    _event = std::move(ev);
    _countdown.Bind(_timer);
    if (_event) {
        _countdown.Initialize(_timer, WaterSortConstants::EventTypeId, _event->EventId(), "um_sort_timer",
                              _event->Texts());
    }
}

void WaterSortEventScreenTimer::OnShow() {
    if (!_event) {
        return;
    }
    _stateChanged = _event->StateChanged().Subscribe([this] { OnEventStateChanged(); });
    _countdown.Start(this, _event->FinishDate(), _event->Timers(), {});
}

void WaterSortEventScreenTimer::OnHide() {
    _stateChanged.Reset();
    _countdown.Stop(false);
}

void WaterSortEventScreenTimer::ManualHide() {
    _countdown.Stop(true);
}

void WaterSortEventScreenTimer::OnDestroy() {
    _stateChanged.Reset();
    _countdown.Stop(false);
}

void WaterSortEventScreenTimer::OnEventStateChanged() {
    if (_event && _event->IsFinishedNotCompleted()) {
        _countdown.Stop(true);
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
