#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/log/Logging.h"

#include <string>

namespace Corvane::Platform {

// A start-up failure the game runs on after (a settings file unreadable, a
// sound set missing): logged as an error "Initialization: <message>" and
// reported as a handled exception of source "Initialization". `errors` may
// be null: then it is only logged.
inline void ReportStartupFailure(IGameErrorsAndExceptionsAnalyticsSender* errors, ExceptionReason reason,
                                 const std::string& object, const std::string& message) {
    Log::Write(Log::LogType::Error, "Initialization: " + message);
    if (errors) {
        errors->SendGameHandledException("Initialization", reason, object, message);
    }
}

} // namespace Corvane::Platform
