/*
 * Turns the module's running events into a list of local reminders. GetNotifications filters the
 * processor's events and hands the ids and times of those that pass to a planner built from the
 * fixed Plan, which produces the result.
 */
#include "events/holiday/module/PreparationEventFeatureNotifications.h"

#include "events/framework/records/DateTimeExt.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/module/SubControllerProcessor.h"
#include "events/holiday/packages/PackagesController.h"
#include "events/holiday/strategies/FinishEventStrategy.h"
#include "events/shared/EventKitReminders.h"

namespace Corvane::Tallyrun::Events::Preparation {

// Built on the first call and shared afterwards, so the returned reference stays valid.
const Shared::ReminderPlanner::Parameters& PreparationEventFeatureNotifications::Plan() {
    static const Shared::ReminderPlanner::Parameters plan = Shared::EventKitFiveReminders(
        PreparationEvent::EventTypeId, 17, 58, "holiday_notiffication_", "um_holiday_notiffication_",
        {"1day", "1left", "2day", "3left", "5left"});
    return plan;
}

// None means there are no events at all; when events exist but all are skipped, the answer is
// still whatever the planner gives.
std::optional<std::vector<EventNotificationData>> PreparationEventFeatureNotifications::GetNotifications() {
    if (_processor.Events().empty()) {
        return std::nullopt;
    }
    Shared::ReminderPlanner planner = Shared::EventKitPlanner(Plan(), _texts ? _texts() : nullptr);
    for (const auto& event : _processor.Events()) {
        // The order matters: the segment is tested for null before it is read, and the Banner
        // texts are registered last, just for events that passed every other test.
        const SegmentBalance* segment = event->Segment();
        if (!segment || !segment->IsPrepared || !event->Packages().IsAllPackagesLoaded() ||
            event->IsRemoved() || event->FinishStrategy().IsFinishedByTime() || event->IsWin() ||
            !event->Packages().TryAddLocalizationSettings(Core::Records::EventPackageType::Banner)) {
            continue;
        }
        auto& saved = event->Data();
        planner.Add({event->EventId(), Core::Records::DateTimeExt::FromUnixTimestamp(saved.StartTime()),
                     Core::Records::DateTimeExt::FromUnixTimestamp(saved.FinishTime()),
                     saved.IsEventScreenShown()});
    }
    return planner.Take();
}

} // namespace Corvane::Tallyrun::Events::Preparation
