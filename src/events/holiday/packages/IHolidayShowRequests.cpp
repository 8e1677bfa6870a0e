/*
 * Answers each show request with a debug log line naming the event and builds no view, so the
 * requests can be followed without any UI.
 */
#include "events/holiday/packages/IHolidayShowRequests.h"

#include "core/log/CDebug.h"

#include <string>

namespace Corvane::Tallyrun::Events::Preparation {

void LoggingShowRequests::ShowBanner(std::uint32_t eventId) {
    Log::CDebug::Log("holiday: banner of event " + std::to_string(eventId) + " asked for");
}

void LoggingShowRequests::ShowPopup(std::uint32_t eventId) {
    Log::CDebug::Log("holiday: popup of event " + std::to_string(eventId) + " asked for");
}

} // namespace Corvane::Tallyrun::Events::Preparation
