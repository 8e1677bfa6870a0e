#pragma once

#include "tournaments/backend/RequestReason.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Tournaments {

// What one request tells the server about itself, built per request.
struct HeadersInfo {
    // The user id the server user was logged in with.
    std::string authToken;
    // The last "X-Vane-State" the server sent, or empty.
    std::string lastState;
    RequestReason reason = RequestReason::empty;
    // The tournament to upgrade, or empty.
    std::string tournamentId;
    // 0 or -1 when there is no failure to report.
    std::int32_t lastErrorCode = 0;
    // Already cleaned to letters, digits and blanks.
    std::string lastErrorMessage;
};

} // namespace Corvane::Tallyrun::Tournaments
