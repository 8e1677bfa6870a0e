/*
 * Works out the reminders for the running croco events. GetNotifications picks the eligible events
 * and reduces each to the few fields a plan needs; Plan hands them to the shared planner, which
 * makes the start reminder from StartPlan, while DayLastTime and NextTryTime supply the times of
 * the other two. Those two functions only propose a time and a day, and sharing out the days is
 * left to the planner. The clock and the controller are read only in GetNotifications, so the rest
 * depends on its arguments alone.
 */
#include "events/croco_quest/notifications/CrocoQuestFeatureNotifications.h"

#include "core/runtime/CTime.h"
#include "events/croco_quest/module/CrocoQuestController.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/shared/ReminderPlanner.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

using Corvane::Core::DateTime;
using Planner = Shared::ReminderPlanner;

// The earliest and latest times of day of the start's and the retry's.
constexpr int EarliestHour = 8;
constexpr int EarliestMinute = 30;
constexpr int LatestHour = 20;
constexpr int LatestMinute = 58;
// One fixed time rather than a range, used by DayLastTime and also handed to the planner.
constexpr int LastDayHour = 10;
constexpr int LastDayMinute = 30;

// A lower priority value takes a day from a higher one.
const Planner::Kind StartKind{"crocoquest_notiffication_start_",
                              "um_croco_notiffication_1d_title",
                              "um_croco_notiffication_1d_body",
                              0,
                              Planner::Day::Start,
                              0,
                              false};
const Planner::Kind DayLastKind{"crocoquest_notiffication_1dayleft_",
                                "um_croco_notiffication_1l_title",
                                "um_croco_notiffication_1l_body",
                                1,
                                Planner::Day::BeforeFinish,
                                0,
                                false};
const Planner::Kind NextTryKind{"crocoquest_notiffication_nexttry_",
                                "um_croco_notiffication_next_try_title",
                                "um_croco_notiffication_next_try_body",
                                2,
                                Planner::Day::AfterStart,
                                0,
                                true};

// Lists only the start kind, because the other two enter through AddAt with times of their own.
// Built on the first call and then shared, as nothing in it depends on an event.
const Planner::Parameters& StartPlan() {
    static const Planner::Parameters plan{Constants::Module::EventTypeId,
                                          LastDayHour,
                                          LastDayMinute,
                                          EarliestHour,
                                          EarliestMinute,
                                          LatestHour,
                                          LatestMinute,
                                          {StartKind}};
    return plan;
}

bool BeforeEarliest(const DateTime& time) {
    return time.Hour() < EarliestHour || (time.Hour() == EarliestHour && time.Minute() < EarliestMinute);
}

// Seconds are ignored: 20:58:59 still passes and 20:59:00 is late.
bool AfterLatest(const DateTime& time) {
    return time.Hour() > LatestHour || (time.Hour() == LatestHour && time.Minute() > LatestMinute);
}

DateTime AtEarliest(const DateTime& day) {
    return day.Date().AddHours(EarliestHour).AddMinutes(EarliestMinute);
}

} // namespace

std::optional<CrocoQuestReminders::Timed> CrocoQuestReminders::DayLastTime(const Event& event, DateTime now) {
    const DateTime finishDay = event.Finish.Date();
    DateTime time = finishDay.AddHours(LastDayHour).AddMinutes(LastDayMinute);
    // The reminder must come strictly before the finish. A finish on the 10th at 15:00 gives 10:30
    // on the 10th; a finish at 10:30 or 09:00 gives 10:30 on the 9th.
    if (!(time < event.Finish)) {
        time = time.AddDays(-1);
    }
    // The move to the day before can land ahead of the start: an event from the 9th at 12:00 to
    // the 10th at 09:00 gets no last-day reminder.
    if (time <= now || time <= event.Start) {
        return std::nullopt;
    }
    // The finish day's slot, also when the reminder moved to the day before.
    return Timed{time, finishDay};
}

std::optional<CrocoQuestReminders::Timed> CrocoQuestReminders::NextTryTime(const Event& event, DateTime now) {
    if (!event.RetryEnd) {
        return std::nullopt;
    }
    DateTime time = event.RetryEnd->AddMinutes(1);
    // Checked before any shift: a retry that opens only at or after the finish is not worth a
    // reminder.
    if (!(time < event.Finish)) {
        return std::nullopt;
    }
    // A retry ending at 03:10 gives 03:11, raised to 08:30 on the same day.
    if (BeforeEarliest(time)) {
        time = AtEarliest(time);
    }
    // The place of this check matters. After the early shift, 03:11 seen at 04:00 still gives
    // 08:30; before the late shift, 21:00 seen at 21:30 is dropped instead of turning up the next
    // morning.
    if (time <= now) {
        return std::nullopt;
    }
    // A retry ending at 21:15 gives 21:16, which becomes 08:30 the next day.
    if (AfterLatest(time)) {
        time = AtEarliest(time.AddDays(1));
    }
    // Needed again because a shift may have passed the finish: with a finish at 07:00, a reminder
    // moved to 08:30 that morning is too late.
    if (time > event.Finish) {
        return std::nullopt;
    }
    // The slot is the day after shifting, so a late evening retry competes for the next day.
    return Timed{time, time.Date()};
}

std::vector<EventNotificationData> CrocoQuestReminders::Plan(const std::vector<Event>& events, DateTime now,
                                                             const Translate& translate) {
    Planner planner(StartPlan(), translate, now);
    for (const Event& event : events) {
        const Planner::Event planned{event.EventId, event.Start, event.Finish, event.IsScreenShown};
        // Called for every event, screen shown or not; the flag travels along in planned.
        planner.Add(planned);
        if (const auto dayLast = DayLastTime(event, now)) {
            planner.AddAt(planned, DayLastKind, dayLast->Time, dayLast->Day);
        }
        if (const auto nextTry = NextTryTime(event, now)) {
            planner.AddAt(planned, NextTryKind, nextTry->Time, nextTry->Day);
        }
    }
    return planner.Take();
}

std::optional<std::vector<EventNotificationData>> CrocoQuestFeatureNotifications::GetNotifications() {
    const auto& all = _controller->Processor().Events();
    if (all.empty()) {
        return std::nullopt;
    }
    namespace DateTimeExt = Core::Records::DateTimeExt;
    std::vector<CrocoQuestReminders::Event> events;
    for (const auto& ev : all) {
        // The null test must stay first, as the others go through the pointer. When every event is
        // skipped the answer is still a plan, made from an empty list, and not nullopt.
        if (!ev || ev->IsTerminated() || !ev->IsActive() || !ev->IsCanShowFullUi()) {
            continue;
        }
        const CrocoQuestEventMetaData& meta = ev->MetaData();
        CrocoQuestReminders::Event event{ev->EventId(), DateTimeExt::FromUnixTimestamp(meta.StartDate),
                                         DateTimeExt::FromUnixTimestamp(ev->FinishDate()),
                                         meta.HasFlag(CrocoQuestEventFlags::ScreenShown), std::nullopt};
        // Outside the timeout RetryEnd stays empty, which is how NextTryTime knows to give no
        // reminder.
        if (ev->NextTryTimer().IsInNextTryTimeout()) {
            event.RetryEnd = DateTimeExt::FromUnixTimestamp(ev->NextTryTimer().NextTryTimeoutFinishDate());
        }
        events.push_back(event);
    }
    Core::SubControllerLocalization* texts = _controller->Services().Localization;
    return CrocoQuestReminders::Plan(
        events, Corvane::Core::CTime::Now(), [texts](const std::string& key, std::uint32_t eventId) {
            return texts ? texts->GetTranslation(key, Constants::Module::EventTypeId, eventId, false, false)
                               .value_or("")
                         : std::string();
        });
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
