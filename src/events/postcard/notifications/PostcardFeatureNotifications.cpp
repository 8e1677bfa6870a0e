/*
 * Turns the running events into timed reminders in two stages. GetNotifications filters the
 * controller's events and reduces them to plain structs; Plan then works only from those, the
 * given time and the text callback. One planner takes the candidates of every event, so events
 * compete for the same days. The start reminder is left to the planner under StartPlan, while the
 * other kinds get their times here and go in through AddAt.
 */
#include "events/postcard/notifications/PostcardFeatureNotifications.h"

#include "core/runtime/CTime.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/postcard/module/PostcardController.h"
#include "events/postcard/services/SubControllerLocalization.h"
#include "events/shared/ReminderPlanner.h"

#include <optional>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

using Corvane::Core::DateTime;
using Planner = Shared::ReminderPlanner;

constexpr int Hour = 18;
constexpr int Minute = 58;
// The last day's needs an event longer than a day and a half; the day
// reminders one of a week or more.
constexpr std::int64_t DayLastMinimumSeconds = 129'600;
// Compared with a strict less-than, so an event of exactly 604,800 seconds still gets the day
// reminders; one of exactly 129,600 seconds gets no last-day reminder.
constexpr std::int64_t DaysMinimumSeconds = 7 * 86'400;

// KindOf("d2_", "d2", ...) gives the id "postcard_notiffication_d2_" and the text keys
// "um_postcard_notiffication_d2_title" and "um_postcard_notiffication_d2_body".
Planner::Kind KindOf(const char* id, const char* keys, std::uint8_t priority, Planner::Day when, int days) {
    const std::string key = std::string("um_postcard_notiffication_") + keys;
    return {std::string("postcard_notiffication_") + id,
            key + "_title",
            key + "_body",
            priority,
            when,
            days,
            false};
}

const Planner::Kind StartKind = KindOf("start_", "start", 0, Planner::Day::Start, 0);
const Planner::Kind DayLastKind = KindOf("1l_", "1l", 1, Planner::Day::BeforeFinish, 0);
const Planner::Kind Day2Kind = KindOf("d2_", "d2", 2, Planner::Day::AfterStart, 1);
// Days counts back from the finish date: with a finish on the 20th this one falls on the 17th and
// the next on the 15th.
const Planner::Kind Left3Kind = KindOf("3l_", "3l", 3, Planner::Day::BeforeFinish, 3);
const Planner::Kind Left5Kind = KindOf("5l_", "5l", 4, Planner::Day::BeforeFinish, 5);

// Holds the start kind alone, because the planner would otherwise time the other kinds itself.
// Built on the first call, which copies StartKind.
const Planner::Parameters& StartPlan() {
    static const Planner::Parameters plan{Constants::EventTypeId, Hour, Minute, 8, 30, 20, 58, {StartKind}};
    return plan;
}

// A tick is 100 nanoseconds. The division drops fractions, so 36 hours and half a second still
// counts as 129,600.
std::int64_t Seconds(const PostcardReminders::Event& event) {
    return (event.Finish.Ticks() - event.Start.Ticks()) / 10'000'000;
}

// Date() drops the time of day first, so every moment of one day gives the same result.
DateTime AtReminderTime(const DateTime& day) {
    return day.Date().AddHours(Hour).AddMinutes(Minute);
}

// The finish day's evening, or the evening before when the finish comes
// first; its slot is the finish day either way.
std::optional<DateTime> DayLastTime(const PostcardReminders::Event& event, const DateTime& now) {
    if (event.CompletedLevels == 0 || Seconds(event) <= DayLastMinimumSeconds) {
        return std::nullopt;
    }
    DateTime time = AtReminderTime(event.Finish);
    // A finish at 20:00 on Friday keeps Friday 18:58; one at 12:00, or at 18:58 exactly, moves to
    // Thursday 18:58.
    if (!(time < event.Finish)) {
        time = time.AddDays(-1);
    }
    // The step back may have landed in the past or before the start, so both are checked after it.
    if (time <= now || time <= event.Start) {
        return std::nullopt;
    }
    return time;
}

std::optional<DateTime> DayTime(const PostcardReminders::Event& event, const Planner::Kind& kind,
                                const DateTime& now) {
    if (Seconds(event) < DaysMinimumSeconds) {
        return std::nullopt;
    }
    // Unlike the last-day reminder, the day is fixed by date arithmetic and never shifted; a time
    // that does not fit is dropped.
    const DateTime day = kind.When == Planner::Day::AfterStart ? event.Start.Date().AddDays(kind.Days)
                                                               : event.Finish.Date().AddDays(-kind.Days);
    const DateTime time = AtReminderTime(day);
    if (time < now || time < event.Start || time > event.Finish) {
        return std::nullopt;
    }
    return time;
}

} // namespace

std::vector<EventNotificationData> PostcardReminders::Plan(const std::vector<Event>& events, DateTime now,
                                                           const Translate& translate) {
    Planner planner(StartPlan(), translate, now);
    for (const Event& event : events) {
        const Planner::Event planned{event.EventId, event.Start, event.Finish, event.IsScreenShown};
        planner.Add(planned);
        if (const auto dayLast = DayLastTime(event, now)) {
            // The slot is passed apart from the time, since the reminder may ring the evening
            // before the day it occupies.
            planner.AddAt(planned, DayLastKind, *dayLast, event.Finish.Date());
        }
        for (const Planner::Kind* kind : {&Day2Kind, &Left3Kind, &Left5Kind}) {
            if (const auto time = DayTime(event, *kind, now)) {
                planner.AddAt(planned, *kind, *time, time->Date());
            }
        }
    }
    return planner.Take();
}

std::optional<std::vector<EventNotificationData>> PostcardFeatureNotifications::GetNotifications() {
    const auto& all = _controller->Processor().Events();
    if (all.empty()) {
        // No events at all gives nullopt; events that are all filtered out below give an empty
        // list instead.
        return std::nullopt;
    }
    namespace DateTimeExt = Core::Records::DateTimeExt;
    std::vector<PostcardReminders::Event> events;
    for (const auto& ev : all) {
        if (!ev || ev->IsTerminated() || ev->GeneralState() != PostcardGeneralState::Active ||
            !ev->IsCanShowFullUi()) {
            continue;
        }
        const PostcardEventMetaData& meta = *ev->MetaRecord();
        // Filled by position: Start and Finish share a type, so swapping them in the struct would
        // still compile. The global level index serves as the completed count, and zero withholds
        // the last-day reminder.
        events.push_back({ev->EventId(), DateTimeExt::FromUnixTimestamp(meta.StartDate),
                          DateTimeExt::FromUnixTimestamp(ev->FinishDate()),
                          meta.HasFlag(PostcardEventFlags::ScreenShown),
                          ev->ProgressRules().CurrentLevelIndexGlobal()});
    }
    const SubControllerLocalization* texts = _controller->Fronts().Texts;
    return PostcardReminders::Plan(
        events, Corvane::Core::CTime::Now(), [texts](const std::string& key, std::uint32_t eventId) {
            // Without a localization front, or without the key, the text is empty and the reminder
            // is still planned.
            return texts ? texts->GetTranslationWithSwap(key, eventId, false).value_or("") : std::string();
        });
}

} // namespace Corvane::Tallyrun::Events::Postcard
