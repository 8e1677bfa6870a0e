#pragma once

#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Utils {
class RoutineManager;
}

namespace Corvane::Tallyrun::Tournaments {
class TimeStampController;
}

namespace Corvane::Tallyrun::Tournaments::Events {

class TournamentEvent;

// The timer of a tournament's next boundary (its start, then its end): fires
// one second after it (by real time or the game's clock, whichever comes
// first: ClockDelay), so the state rule already gives the new
// state. After firing it schedules the following boundary itself, so a
// tournament that became Active also becomes Finished without a reply.
class EventStateController {
public:
    // Both outlive this.
    EventStateController(Utils::RoutineManager& host, const TimeStampController& clock);
    ~EventStateController();
    EventStateController(const EventStateController&) = delete;
    EventStateController& operator=(const EventStateController&) = delete;

    // Replaces any scheduled action; nothing once the end has passed. The
    // tournament must outlive the schedule (TryStopScheduledAction).
    void TryScheduleStateChange(TournamentEvent& currentEvent, std::function<void()> callback);
    void TryStopScheduledAction();
    // Seconds to wait for a boundary: one past it, never below 0.
    std::int64_t CalculateTargetTime(std::int64_t targetTimeStamp) const;
    bool IsScheduled() const { return _stateRoutine.has_value(); }

private:
    Utils::RoutineManager* _host;
    const TimeStampController* _clock;
    std::optional<Engine::Coroutine> _stateRoutine;
    // Cleared when the timer stops, so a stale routine never acts.
    std::shared_ptr<bool> _alive;
    // Stops since the last firing: a callback that stopped the timer (or
    // dropped the tournament) gets no next boundary.
    int _stopCount = 0;
};

} // namespace Corvane::Tallyrun::Tournaments::Events
