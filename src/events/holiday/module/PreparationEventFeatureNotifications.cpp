#include "events/holiday/module/PreparationEventFeatureNotifications.h"

#include "core/runtime/CTime.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/packages/PackagesController.h"
#include "events/holiday/processor/SubControllerProcessor.h"
#include "events/holiday/strategies/FinishEventStrategy.h"

namespace Corvane::Tallyrun::Events::Preparation {

namespace {

using Planner = Shared::ReminderPlanner;

// Priorities: a lower value wins a day.
enum class Priority : std::uint8_t { Start = 0, DayLast = 1, Day2 = 2, DayUntil3 = 3, DayUntil5 = 4 };

Planner::Kind Reminder(const char* id, const char* title, const char* body, Priority priority,
                       Planner::Day when, int days) {
    return {id, title, body, static_cast<std::uint8_t>(priority), when, days};
}

} // namespace

const Planner::Parameters& PreparationEventFeatureNotifications::Plan() {
    using Day = Planner::Day;
    static const Planner::Parameters plan{
        PreparationEvent::EventTypeId,
        17,
        58,
        8,
        30,
        20,
        58,
        {Reminder("holiday_notiffication_start_", "um_holiday_notiffication_1day_title",
                  "um_holiday_notiffication_1day_body", Priority::Start, Day::Start, 0),
         Reminder("holiday_notiffication_1dayleft_", "um_holiday_notiffication_1left_title",
                  "um_holiday_notiffication_1left_body", Priority::DayLast, Day::BeforeFinish, 0),
         Reminder("holiday_notiffication_day_2_", "um_holiday_notiffication_2day_title",
                  "um_holiday_notiffication_2day_body", Priority::Day2, Day::AfterStart, 1),
         Reminder("holiday_notiffication_3daysleft_", "um_holiday_notiffication_3left_title",
                  "um_holiday_notiffication_3left_body", Priority::DayUntil3, Day::BeforeFinish, 3),
         Reminder("holiday_notiffication_5daysleft_", "um_holiday_notiffication_5left_title",
                  "um_holiday_notiffication_5left_body", Priority::DayUntil5, Day::BeforeFinish, 5)}};
    return plan;
}

std::optional<std::vector<EventNotificationData>> PreparationEventFeatureNotifications::GetNotifications() {
    if (_processor.Events().empty()) {
        return std::nullopt;
    }
    Core::SubControllerLocalization* texts = _texts ? _texts() : nullptr;
    Planner planner(
        Plan(),
        [texts](const std::string& key, std::uint32_t eventId) {
            return texts ? texts->GetTranslation(key, PreparationEvent::EventTypeId, eventId, false, false)
                               .value_or("")
                         : std::string();
        },
        Corvane::Core::CTime::Now());
    for (const auto& event : _processor.Events()) {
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
