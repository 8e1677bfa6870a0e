#pragma once

#include "net/cgas/CgasAnalytics.h"

#include <functional>
#include <optional>
#include <string>

// The cache's guard around file work: a failure becomes a handled-exception
// report (queued for the main thread) and an error-log line, never an
// exception for the caller.
namespace Corvane::CGAS::CacheActions {

// Any thread.
void Report(const Analytics& analytics, GameHandledException reason, const std::string& object,
            std::optional<std::string> message);

// Runs `action`; an exception from it is reported with the reason, the
// object and its message. True when the action ran through.
bool DoSafely(const Analytics& analytics, const std::function<void()>& action, GameHandledException reason,
              const std::string& object);

} // namespace Corvane::CGAS::CacheActions
