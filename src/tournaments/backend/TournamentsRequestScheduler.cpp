/*
 * Turns each non-null reply into at most one delayed call of the retry action. The old timer is
 * stopped first, through both its flag and the host, and a new one starts only if there is still
 * something to poll for.
 */
#include "tournaments/backend/TournamentsRequestScheduler.h"

#include "engine/core/RoutineManager.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/core/ClockDelay.h"
#include "tournaments/data/TournamentsResponseData.h"

namespace Corvane::Tallyrun::Tournaments {

TournamentsRequestScheduler::TournamentsRequestScheduler(Utils::RoutineManager& host,
                                                         TimeStampController& clock,
                                                         std::function<void()> retryAction)
    : _host(&host), _clock(&clock), _retryAction(std::move(retryAction)) {}

TournamentsRequestScheduler::~TournamentsRequestScheduler() {
    TryStopScheduledRequest();
}

void TournamentsRequestScheduler::ScheduleNextSingleRequest(const TournamentsResponseData* reply) {
    if (reply == nullptr) {
        return;
    }
    TryStopScheduledRequest();
    // The old timer is already stopped here, so a finished reply ends the polling.
    if (reply->IsFinished() || reply->GetActualTournamentResponse() == nullptr) {
        return;
    }
    const auto delay = _clock->GetNextRequestDelay();
    if (delay < 1) {
        return;
    }
    _alive = std::make_shared<bool>(true);
    _requestRoutine = _host->StartCor(ClockDelay::After(static_cast<float>(delay), _alive, [this] {
        // Dropped before the action runs: the action may schedule again, and
        // TryStopScheduledRequest() would otherwise stop the very routine that is running.
        _requestRoutine.reset();
        _retryAction();
    }));
}

void TournamentsRequestScheduler::TryStopScheduledRequest() {
    if (_alive) {
        *_alive = false;
        _alive.reset();
    }
    if (_requestRoutine) {
        _host->StopCor(*_requestRoutine);
        _requestRoutine.reset();
    }
}

} // namespace Corvane::Tallyrun::Tournaments
