/*
 * Resolves a link to at most one event, tries to open that event's screen through the UI, then
 * reports the outcome. A link that fails the first check returns before the report and leaves no
 * analytics. A link with an event id is tried against that event alone; without one, the events
 * are walked in the processor's order until a screen opens.
 */
#include "events/croco_quest/ui/CrocoQuestFeatureDeeplink.h"

#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/event/CrocoQuestEvent.h"
#include "events/croco_quest/module/CrocoQuestController.h"
#include "events/croco_quest/ui/SubControllerUi.h"
#include "events/framework/links/EventDeeplink.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

constexpr const char* Placement = "g_event_reminder";

} // namespace

bool CrocoQuestFeatureDeeplink::TryOpenByDeeplink(const Core::EventDeeplink& deeplink) {
    CrocoQuestController* controller = _ui->Controller();
    if (!controller || !deeplink.IsValid() || deeplink.Target() != "croco") {
        return false;
    }
    std::shared_ptr<CrocoQuestEvent> found;
    bool isOpen = false;
    if (const auto eventId = deeplink.IsEventIdParameter()) {
        found = controller->Processor().GetEvent(*eventId);
        // Dropping the paused event makes the report carry no event, as for an unknown id.
        if (found && found->IsEventPaused()) {
            found.reset();
        }
        isOpen = found && _ui->TryOpenEventScreen(*found, false, Placement);
    } else {
        for (const auto& event : controller->Processor().Events()) {
            if (event && !event->IsEventPaused() && _ui->TryOpenEventScreen(*event, false, Placement)) {
                found = event;
                isOpen = true;
                break;
            }
        }
    }
    CrocoQuestAnalytics::Deeplink(found.get(), deeplink.OriginalDeeplink(), isOpen);
    return isOpen;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
