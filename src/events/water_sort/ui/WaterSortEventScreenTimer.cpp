#include "events/water_sort/ui/WaterSortEventScreenTimer.h"

#include "core/runtime/CTime.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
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
    Core::CommonUiTimer* timer = _timer.Get();
    if (!timer || !_event) {
        return;
    }
    timer->Initialize(WaterSortConstants::EventTypeId, _event->EventId(), "um_sort_timer_d",
                      "um_sort_timer_h", "um_sort_timer_m", "um_sort_timer_s",
                      std::make_shared<Core::TimerFormatter>(_event->Texts()));
}

void WaterSortEventScreenTimer::OnShow() {
    if (!_event) {
        return;
    }
    _stateChanged = _event->StateChanged().Subscribe([this] { OnEventStateChanged(); });
    ConfigureTimers();
}

void WaterSortEventScreenTimer::OnHide() {
    _stateChanged.Reset();
    StopLogicalTimer();
    StopCountdown(false);
}

void WaterSortEventScreenTimer::ManualHide() {
    StopCountdown(true);
    StopLogicalTimer();
}

void WaterSortEventScreenTimer::OnDestroy() {
    _stateChanged.Reset();
    StopCountdown(false);
    StopLogicalTimer();
}

void WaterSortEventScreenTimer::ConfigureTimers() {
    const auto finish = Core::Records::DateTimeExt::FromUnixTimestamp(_event->FinishDate());
    if (Corvane::Core::CTime::Now() > finish) {
        StopCountdown(true);
        return;
    }
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StartTimer(finish, false);
    }
    StopLogicalTimer();
    _timers = _event->Timers();
    if (_timers) {
        // A finish time already reached runs TimerElapsed inside and answers null.
        if (auto data = _timers->SetupTimer(finish, {this, "TimerElapsed", [this] { TimerElapsed(); }})) {
            _timerData = std::move(data);
        }
    }
}

void WaterSortEventScreenTimer::OnEventStateChanged() {
    if (_event && _event->IsFinishedNotCompleted()) {
        StopCountdown(true);
        StopLogicalTimer();
    }
}

void WaterSortEventScreenTimer::TimerElapsed() {
    _timerData.reset();
    StopCountdown(true);
}

void WaterSortEventScreenTimer::StopCountdown(bool andHide) {
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StopTimer(andHide);
    }
}

void WaterSortEventScreenTimer::StopLogicalTimer() {
    if (_timerData && _timers) {
        _timers->StopTimer(_timerData);
    }
    _timerData.reset();
}

} // namespace Corvane::Tallyrun::Events::WaterSort
