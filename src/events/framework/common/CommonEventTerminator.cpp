/*
 * Turns an event's finish plus a grace period into one moment of termination. Launch checks that
 * moment at once and otherwise sets a timer, whose callback marks the event terminated and
 * notifies the owner. ForceCheck compares the clock again without notifying.
 */
#include "events/framework/common/CommonEventTerminator.h"

#include "core/extensions/CoreDateTimeUnixExt.h"
#include "core/runtime/CTime.h"

namespace Corvane::Tallyrun::Events::Core {

bool CommonEventTerminator::Launch(std::uint32_t finishDate) {
    Stop();
    if (finishDate == 0) {
        return false;
    }
    _unix = finishDate;
    // 64-bit: a finish near the end of the 32-bit range plus the grace
    // still names a date.
    _finishDateTime = Extensions::DateTimeUnix::CoreDateTimeUnixExt::FromUnixTimestamp64(
        std::int64_t{finishDate} + std::int64_t{_terminateAfter});
    // The comparison is strict: with finish 1000 and grace 500, exactly 1500 is not yet over.
    if (Corvane::Core::CTime::Now().Ticks() > _finishDateTime.Ticks()) {
        _isTerminated = true;
        return true;
    }
    if (EventsTimerBehaviour* timers = _timers.Get()) {
        _timerData = timers->SetupTimer(
            _finishDateTime, EventsTimerBehaviour::TimerCallback{this, "OnElapsed", [this] { OnElapsed(); }});
    }
    return false;
}

bool CommonEventTerminator::ForceCheck() {
    if (Corvane::Core::CTime::Now().Ticks() > _finishDateTime.Ticks()) {
        _isTerminated = true;
        return true;
    }
    return false;
}

void CommonEventTerminator::Stop() {
    _unix = 0;
    if (_timerData) {
        if (EventsTimerBehaviour* timers = _timers.Get()) {
            timers->StopTimer(_timerData);
        }
        _timerData.reset();
    }
}

void CommonEventTerminator::OnElapsed() {
    // Dropped before the callback runs, so a Launch made inside it keeps its new timer.
    _timerData.reset();
    _isTerminated = true;
    if (_onTerminated) {
        _onTerminated();
    }
}

} // namespace Corvane::Tallyrun::Events::Core
