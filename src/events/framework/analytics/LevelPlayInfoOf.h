#pragma once

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "session/api/events/EventPlayRequest.h"

namespace Corvane::Tallyrun::Events::Core::Analytics {

// The level a play request names, as the level analytics report it.
inline LevelPlayInfo LevelPlayInfoOf(const EventPlayRequest& request) {
    return {request.EventAnalyticsId, request.EventId, request.LevelNum, request.LevelId, request.Difficulty};
}

} // namespace Corvane::Tallyrun::Events::Core::Analytics
