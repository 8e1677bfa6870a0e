/*
 * Routes a link to an event screen. TryOpenByDeeplink checks the target, picks the candidate
 * events and reports the outcome, while TryOpenEvent applies the time limit and asks the UI to
 * open the screen.
 */
#include "events/holiday/module/SubControllerDeepLink.h"

#include "core/runtime/CTime.h"
#include "events/framework/links/EventDeeplink.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/holiday/analytics/EventPreparationAnalytics.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/module/SubControllerProcessor.h"

namespace Corvane::Tallyrun::Events::Preparation {

bool SubControllerDeepLink::TryOpenByDeeplink(const Core::EventDeeplink& deeplink) {
    if (!deeplink.IsValid() || deeplink.Target() != Target) {
        return false;
    }
    PreparationEvent* reported = nullptr;
    bool opened = false;
    // The presence of the parameter decides, not its value: a malformed or unknown id opens
    // nothing and does not fall back to the other events.
    if (deeplink.IsParameter(Core::EventDeeplink::EventIdParameter)) {
        const auto id = deeplink.IsEventIdParameter();
        reported = id ? _processor.GetEvent(*id) : nullptr;
        opened = TryOpenEvent(reported);
    } else {
        // If no event opens, reported stays null and the link is reported without an event.
        for (const auto& event : _processor.Events()) {
            if (TryOpenEvent(event.get())) {
                reported = event.get();
                opened = true;
                break;
            }
        }
    }
    EventPreparationAnalytics::Deeplink(reported, deeplink.OriginalDeeplink(), opened);
    return opened;
}

bool SubControllerDeepLink::TryOpenEvent(PreparationEvent* event) {
    if (!event) {
        return false;
    }
    const auto now = Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
    // With a finish time of 1000, an event still opens at 999 but not at 1000.
    if (now >= event->Data().FinishTime()) {
        return false;
    }
    return _ui.OpenEventScreen(event->EventId(), Placement, false);
}

} // namespace Corvane::Tallyrun::Events::Preparation
