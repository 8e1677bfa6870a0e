#pragma once

#include "base/Event.h"

#include <cstdint>
#include <limits>

namespace Corvane::Tallyrun::Tournaments {

// The server's clock as an offset from the device's, and the delay of the
// next poll. One per module; main thread only.
class TimeStampController {
public:
    // A server time arrived since the flag was last cleared.
    bool HasServerTimeStamp = false;

    // The device's UTC Unix seconds minus the offset: the device's own clock
    // until a server time arrives.
    std::int64_t ServerTimeStamp() const;
    void UpdateTimeStamp(std::int64_t serverTime);
    // A device-clock time turned into server time.
    std::int64_t ApplyServerTimeStamp(std::int64_t time) const {
        return Difference(time, _localTimeStampOffsetFromServer);
    }
    // a - b, held at the ends of the 64-bit range: a server's header may
    // hold any number, and a difference that wrapped would be undefined.
    static std::int64_t Difference(std::int64_t a, std::int64_t b) {
        std::int64_t difference = 0;
        if (__builtin_sub_overflow(a, b, &difference)) {
            return b < 0 ? std::numeric_limits<std::int64_t>::max()
                         : std::numeric_limits<std::int64_t>::min();
        }
        return difference;
    }
    // The delay becomes `nextUpdateTime` minus the server time now.
    void UpdateNextUpdateTimeStamp(std::int64_t nextUpdateTime);
    void SetNextRequestDelay(std::int64_t seconds) { _nextRequestDelay = seconds; }
    std::int64_t GetNextRequestDelay() const { return _nextRequestDelay; }
    void ResetTimeStamp() { HasServerTimeStamp = false; }

    // Raised after every server time.
    Base::Event<>& OnTimestamp() { return _onTimestamp; }

private:
    std::int64_t _localTimeStampOffsetFromServer = 0;
    std::int64_t _nextRequestDelay = 0;
    Base::Event<> _onTimestamp;
};

} // namespace Corvane::Tallyrun::Tournaments
