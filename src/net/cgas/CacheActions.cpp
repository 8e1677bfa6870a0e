/*
 * Writes a failure to the error log and passes it to the analytics, and wraps an action so that a
 * standard exception from it ends in the same report and a false result.
 */
#include "net/cgas/CacheActions.h"

#include "core/log/EngineConsole.h"

#include <exception>

namespace Corvane::CGAS::CacheActions {

void Report(const Analytics& analytics, GameHandledException reason, const std::string& object,
            std::optional<std::string> message) {
    Log::EngineConsole::LogError("[CGAS] " + std::string(Base::NameOf(reason)) + " " + object +
                                 (message ? ": " + *message : std::string()));
    // Moves the message away, so the log line has to be built before this call.
    analytics.SendGameHandledExceptionMainTread(reason, object, std::move(message));
}

bool DoSafely(const Analytics& analytics, const std::function<void()>& action, GameHandledException reason,
              const std::string& object) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Report(analytics, reason, object, error.what());
    }
    return false;
}

} // namespace Corvane::CGAS::CacheActions
