/*
 * Turns one event into a play request, carrying its type, event id and analytics id with level
 * mode Any, and raises it on the event that RequestLevelStart() hands to the framework.
 */
#include "events/snakes_and_ladders/levels/SubControllerLevels.h"

#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SubControllerLevels::InvokeRequestLevelStart(const ISnakesAndLaddersEvent& event) {
    EventPlayRequest request;
    request.EventType = Constants::Common::EventTypeId;
    request.EventId = event.EventId();
    request.EventAnalyticsId = event.AnalyticsSource().AnalyticsMeta().AnalyticsId;
    request.LevelMode = EventLevelMode::Any;
    _requestLevelStart.Invoke(request);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
