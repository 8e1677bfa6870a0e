/*
 * Matches a link to a running event, tries to open its screen and reports the outcome. A link that
 * names an event tries that one alone, with no fallback when it is unknown or refuses; a link
 * without an id tries the events in list order until one opens. An invalid link returns before the
 * report.
 */
#include "events/water_sort/features/WaterSortFeatureDeeplink.h"

#include "events/framework/links/EventDeeplink.h"
#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "events/water_sort/onboarding/WaterSortEventOnboardingController.h"

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {
const std::string Placement = "g_deeplink";
} // namespace

bool WaterSortFeatureDeeplink::TryOpenByDeeplink(const Core::EventDeeplink& deeplink) {
    if (!deeplink.IsValid() || deeplink.UrlScheme() != WaterSortConstants::DeeplinkHost) {
        return false;
    }
    const WaterSortAnalyticsSource* reported = nullptr;
    bool isOpen = false;
    if (const auto eventId = deeplink.IsEventIdParameter()) {
        for (const auto& event : _processor->Events()) {
            if (event->EventId() == *eventId) {
                // Taken before the opening attempt, so a refusal is still reported against the
                // named event.
                reported = event->Reports();
                isOpen = _openScreen(*event, Placement);
                break;
            }
        }
    } else {
        // A copy: opening a screen may change the running events.
        const auto events = _processor->Events();
        for (const auto& event : events) {
            if (_openScreen(*event, Placement)) {
                if (WaterSortEventOnboardingController* onboarding = event->Onboarding()) {
                    onboarding->DeeplinkClick();
                }
                reported = event->Reports();
                isOpen = true;
                break;
            }
        }
    }
    // `reported` stays null when no event has the id or none opened in the scan.
    WaterSortAnalytics::Deeplink(reported, deeplink.OriginalDeeplink(), isOpen);
    return isOpen;
}

} // namespace Corvane::Tallyrun::Events::WaterSort
