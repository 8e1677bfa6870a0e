/*
 * Turns a link into an open event screen and returns whether one opened. A link with an id tries
 * that event alone; one without tries the processor's events in order until a screen opens. Both
 * ways filter through CanOpen before asking the UI, and both end in the same analytics report.
 */
#include "events/postcard/ui/PostcardFeatureDeeplink.h"

#include "core/runtime/CTime.h"
#include "events/framework/links/EventDeeplink.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/postcard/analytics/PostcardAnalytics.h"
#include "events/postcard/module/PostcardController.h"
#include "events/postcard/ui/SubControllerUi.h"

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

constexpr const char* Placement = "g_event_reminder";

bool CanOpen(const PostcardEvent& ev) {
    // The finish second itself is already too late: with a finish of 1000 an event qualifies at
    // 999 but not at 1000.
    const auto now = Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
    return ev.IsAllRegistered() && ev.IsCanShowFullUi() && now < static_cast<std::int64_t>(ev.FinishDate());
}

} // namespace

bool PostcardFeatureDeeplink::TryOpenByDeeplink(const Core::EventDeeplink& deeplink) {
    PostcardController* controller = _ui->Controller();
    if (!controller || !deeplink.IsValid() || deeplink.Target() != "postcard") {
        return false;
    }
    std::shared_ptr<PostcardEvent> found;
    bool isOpen = false;
    if (const auto eventId = deeplink.IsEventIdParameter()) {
        found = controller->Processor().GetEvent(*eventId);
        // An event that does not qualify is reported as none found. One that qualifies but whose
        // screen does not open stays in the report, marked as not opened.
        if (found && !CanOpen(*found)) {
            found.reset();
        }
        isOpen = found && _ui->TryOpenEventScreen(*found, false, Placement);
    } else {
        // A copy: an opening may change the processor's list.
        const auto events = controller->Processor().Events();
        for (const auto& ev : events) {
            if (ev && CanOpen(*ev) && _ui->TryOpenEventScreen(*ev, false, Placement)) {
                found = ev;
                isOpen = true;
                break;
            }
        }
    }
    PostcardAnalytics::Deeplink(found ? &found->AnalyticsMeta() : nullptr, deeplink.OriginalDeeplink(),
                                isOpen);
    return isOpen;
}

} // namespace Corvane::Tallyrun::Events::Postcard
