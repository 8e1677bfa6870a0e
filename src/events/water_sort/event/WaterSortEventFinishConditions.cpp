/*
 * Arms and disarms the two watches on an event's end, a timer on its finish date and a
 * subscription to its completion, and sends either outcome through one shared callback. Each start
 * first stops the previous watch of its kind, so a restart replaces it. A start may report before
 * it returns, so the callback must be set beforehand; without one the report is dropped.
 */
#include "events/water_sort/event/WaterSortEventFinishConditions.h"

#include "core/extensions/CoreDateTimeUnixExt.h"

namespace Corvane::Tallyrun::Events::WaterSort {

void WaterSortEventFinishConditions::StartCheckTimeout(std::uint32_t finishDate) {
    StopCheckTimeout();
    Core::EventsTimerBehaviour* timers = _timers.Get();
    if (!timers) {
        return;
    }
    // A date already reached runs the callback inside SetupTimer and answers null.
    _timer = timers->SetupTimer(Extensions::DateTimeUnix::CoreDateTimeUnixExt::FromUnixTimestamp(finishDate),
                                Core::EventsTimerBehaviour::TimerCallback{this, "OnTimeout", [this] {
                                                                              // Cleared before reporting, so a callback that stops
                                                                              // the checks finds no timer left to stop.
                                                                              _timer.reset();
                                                                              Finish(WaterSortFinishReason::Timeout);
                                                                          }});
}

void WaterSortEventFinishConditions::StartCheckComplete(bool isComplete, Base::Event<>& complete) {
    StopCheckComplete();
    if (isComplete) {
        Finish(WaterSortFinishReason::Complete);
    }
    _completeSubscription = complete.Subscribe([this] { Finish(WaterSortFinishReason::Complete); });
}

void WaterSortEventFinishConditions::StopCheckTimeout() {
    if (_timer) {
        if (Core::EventsTimerBehaviour* timers = _timers.Get()) {
            timers->StopTimer(_timer);
        }
        _timer.reset();
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
