/*
 * Runs one timer at a time for a tournament's next boundary, chosen from the server clock. When it
 * fires, the fields are cleared, the callback runs, and the next boundary is scheduled until the
 * end has passed.
 */
#include "tournaments/event/EventStateController.h"

#include "engine/core/RoutineManager.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/core/ClockDelay.h"
#include "tournaments/event/TournamentEvent.h"

#include <algorithm>

namespace Corvane::Tallyrun::Tournaments::Events {

EventStateController::EventStateController(Utils::RoutineManager& host, const TimeStampController& clock)
    : _host(&host), _clock(&clock) {}

// The scheduled lambda holds a plain this, so the timer must be stopped before the members go.
EventStateController::~EventStateController() {
    TryStopScheduledAction();
}

std::int64_t EventStateController::CalculateTargetTime(std::int64_t targetTimeStamp) const {
    // A boundary at 1000 seen at 990 gives 11, and one seen at 1000 gives 1.
    return std::max<std::int64_t>(0, targetTimeStamp - _clock->ServerTimeStamp() + 1);
}

void EventStateController::TryScheduleStateChange(TournamentEvent& currentEvent,
                                                  std::function<void()> callback) {
    TryStopScheduledAction();
    const std::int64_t now = _clock->ServerTimeStamp();
    if (now >= currentEvent.FinishDate) {
        return;
    }
    // A start equal to now is still the target; the wait is then one second, after which the end
    // is chosen.
    const std::int64_t target =
        currentEvent.StartDate < now ? currentEvent.FinishDate : currentEvent.StartDate;
    const std::int64_t delay = CalculateTargetTime(target);
    if (delay < 1) {
        return;
    }
    // Each schedule gets its own flag, so stopping an old one cannot silence a new one.
    _alive = std::make_shared<bool>(true);
    TournamentEvent* event = &currentEvent;
    _stateRoutine =
        _host->StartCor(ClockDelay::After(static_cast<float>(delay), _alive, [this, event, callback] {
            // Cleared before the callback, so whatever it schedules or stops is what the test
            // below sees.
            _stateRoutine.reset();
            _alive.reset();
            _stopCount = 0;
            callback();
            // The next boundary, unless the callback scheduled or stopped one.
            if (!_stateRoutine && _stopCount == 0) {
                TryScheduleStateChange(*event, callback);
            }
        }));
}

void EventStateController::TryStopScheduledAction() {
    ++_stopCount;
    if (_alive) {
        *_alive = false;
        _alive.reset();
    }
    if (_stateRoutine) {
        _host->StopCor(*_stateRoutine);
        _stateRoutine.reset();
    }
}

} // namespace Corvane::Tallyrun::Tournaments::Events
