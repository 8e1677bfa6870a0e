#pragma once

#include "engine/Routine.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Utils {
class RoutineManager;
}

namespace Corvane::Tallyrun::Tournaments {

class TimeStampController;
struct TournamentsResponseData;

// The timer of the next poll: at most one, and only while a tournament runs.
class TournamentsRequestScheduler {
public:
    // The host runs the timer (ClockDelay: real time or the game's clock,
    // whichever comes first); both outlive this.
    TournamentsRequestScheduler(Utils::RoutineManager& host, TimeStampController& clock,
                                std::function<void()> retryAction);
    ~TournamentsRequestScheduler();
    TournamentsRequestScheduler(const TournamentsRequestScheduler&) = delete;
    TournamentsRequestScheduler& operator=(const TournamentsRequestScheduler&) = delete;

    // A null reply leaves a running timer; otherwise the timer restarts with
    // the clock's next-poll delay when the reply holds a running tournament
    // and the delay is 1 s or more.
    void ScheduleNextSingleRequest(const TournamentsResponseData* reply);
    void TryStopScheduledRequest();
    bool IsScheduled() const { return _requestRoutine.has_value(); }

private:
    Utils::RoutineManager* _host;
    TimeStampController* _clock;
    std::function<void()> _retryAction;
    std::optional<Engine::Coroutine> _requestRoutine;
    // Cleared when the timer is stopped, so a stale one never acts.
    std::shared_ptr<bool> _alive;
};

} // namespace Corvane::Tallyrun::Tournaments
