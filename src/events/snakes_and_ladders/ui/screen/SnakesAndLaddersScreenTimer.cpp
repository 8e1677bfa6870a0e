#include "events/snakes_and_ladders/ui/screen/SnakesAndLaddersScreenTimer.h"

#include "core/runtime/CTime.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "events/snakes_and_ladders/SnakesAndLaddersConstants.h"

#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersScreenTimer::DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenTimer>& d) {
    d.Base<Engine::Behaviour>().Reference(&SnakesAndLaddersScreenTimer::_timer);
}

void SnakesAndLaddersScreenTimer::Initialize(SnakesAndLaddersScreenTimerSource source) {
    _source = std::move(source);
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->Initialize(Constants::Common::EventTypeId, _source.EventId, "um_snl_timer_d", "um_snl_timer_h",
                          "um_snl_timer_m", "um_snl_timer_s", std::make_shared<Core::TimerFormatter>(_source.Texts));
    }
}

void SnakesAndLaddersScreenTimer::OnShow() {
    _stateChanged.Reset();
    if (_source.StateChanged) {
        _stateChanged = _source.StateChanged->Subscribe([this] {
            // A time-out ends the countdown; the last cell leaves it to the
            // screen, which hides it after the cup.
            if (_source.IsTimedOut && _source.IsTimedOut()) {
                StopCountdown(true);
                StopLogicalTimer();
            }
        });
    }
    ConfigureTimers();
}

void SnakesAndLaddersScreenTimer::ConfigureTimers() {
    const std::uint32_t finishDate = _source.FinishDate ? _source.FinishDate() : 0;
    const auto finish = Core::Records::DateTimeExt::FromUnixTimestamp(finishDate);
    StopLogicalTimer();
    if (Corvane::Core::CTime::Now() > finish) {
        StopCountdown(true);
        return;
    }
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StartTimer(finish, false);
    }
    if (_source.Timers) {
        // An end already reached runs TimerElapsed inside and answers null.
        if (auto data = _source.Timers->SetupTimer(finish, {this, "TimerElapsed", [this] { TimerElapsed(); }})) {
            _timerData = std::move(data);
        }
    }
}

void SnakesAndLaddersScreenTimer::TimerElapsed() {
    _timerData.reset();
    StopCountdown(true);
}

void SnakesAndLaddersScreenTimer::ManualHide() {
    StopCountdown(true);
    StopLogicalTimer();
}

void SnakesAndLaddersScreenTimer::OnHide() {
    _stateChanged.Reset();
    StopLogicalTimer();
    StopCountdown(false);
}

void SnakesAndLaddersScreenTimer::StopLogicalTimer() {
    if (_timerData && _source.Timers) {
        _source.Timers->StopTimer(_timerData);
    }
    _timerData.reset();
}

void SnakesAndLaddersScreenTimer::StopCountdown(bool andHide) {
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StopTimer(andHide);
    }
}

void SnakesAndLaddersScreenTimer::OnDestroy() {
    _stateChanged.Reset();
    StopCountdown(false);
    StopLogicalTimer();
    Engine::Behaviour::OnDestroy();
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
