/*
 * Relates the device's clock to the server's by one offset, device minus server: a server time of
 * 940 at device time 1000 gives 60, so at device time 1010 the server time is 950.
 */
#include "tournaments/backend/TimeStampController.h"

#include "tournaments/backend/Optimize.h"

namespace Corvane::Tallyrun::Tournaments {

std::int64_t TimeStampController::ServerTimeStamp() const {
    return Difference(Optimize::UtcNowUnixSeconds(), _localTimeStampOffsetFromServer);
}

void TimeStampController::UpdateTimeStamp(std::int64_t serverTime) {
    _localTimeStampOffsetFromServer = Difference(Optimize::UtcNowUnixSeconds(), serverTime);
    // The flag and offset are set before the event, as its handlers may read both.
    HasServerTimeStamp = true;
    _onTimestamp.Invoke();
}

void TimeStampController::UpdateNextUpdateTimeStamp(std::int64_t nextUpdateTime) {
    _nextRequestDelay = Difference(nextUpdateTime, ServerTimeStamp());
}

} // namespace Corvane::Tallyrun::Tournaments
