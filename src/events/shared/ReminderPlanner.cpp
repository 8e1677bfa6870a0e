/*
 * Places reminders on calendar days and settles which one keeps a contested day. Add works out a
 * time for each kind and hands it to AddAt, which compares priorities in `_days`; Place then
 * appends the reminder to `_planned` and records its index. Take collects what is left and clears
 * both together, because the indices in one point into the other.
 */
#include "events/shared/ReminderPlanner.h"

#include "events/framework/records/DateTimeExt.h"

namespace Corvane::Tallyrun::Events::Shared {

namespace {

using Corvane::Core::DateTime;

// Compares whole minutes: 17:58:40 is not before 17:58. Callers pass the minute plus one to count
// that whole minute as before.
bool Before(const DateTime& time, int hour, int minute) {
    return time.Hour() < hour || (time.Hour() == hour && time.Minute() < minute);
}

} // namespace

void ReminderPlanner::Add(const Event& event) {
    for (const Kind& kind : _parameters.Kinds) {
        const auto time = kind.When == Day::Start ? StartTime(event) : DayTime(event, kind);
        if (time) {
            AddAt(event, kind, *time, time->Date());
        }
    }
}

void ReminderPlanner::AddAt(const Event& event, const Kind& kind, DateTime time, DateTime day) {
    const auto held = _days.find(day.Date().Ticks());
    if (held != _days.end()) {
        const bool takes = kind.Priority < held->second.Priority ||
                           (kind.TakesSame && kind.Priority == held->second.Priority);
        if (!takes) {
            return;
        }
        // The loser's slot is emptied rather than erased, so the indices held by other days stay
        // right; the winner goes to the end.
        _planned[held->second.Slot].reset();
    }
    Place(event, kind, time, day);
}

std::optional<DateTime> ReminderPlanner::StartTime(const Event& event) const {
    if (event.IsScreenShown || event.Start.Date() != _now.Date()) {
        return std::nullopt;
    }
    // With the default limits, 07:10 gives 08:10 and is lifted to 08:30; 19:58 gives 20:58 and
    // passes; 19:59 gives 20:59 and is dropped; 23:10 would land on tomorrow and is dropped.
    DateTime time = _now.Date().AddHours(_now.Hour() + 1).AddMinutes(_now.Minute());
    if (time.Date() != _now.Date()) {
        return std::nullopt;
    }
    if (Before(time, _parameters.EarliestHour, _parameters.EarliestMinute)) {
        time = time.Date().AddHours(_parameters.EarliestHour).AddMinutes(_parameters.EarliestMinute);
    }
    if (time < _now || !Before(time, _parameters.LatestHour, _parameters.LatestMinute + 1)) {
        return std::nullopt;
    }
    return time;
}

std::optional<DateTime> ReminderPlanner::DayTime(const Event& event, const Kind& kind) const {
    DateTime day;
    if (kind.When == Day::AfterStart) {
        day = event.Start.Date().AddDays(kind.Days);
    } else {
        // At 17:58 with `Days` 0, a finish at 18:30 puts the reminder on the finish day, while one
        // at 12:00 or 17:58 puts it on the day before.
        const bool finishAfterTime = !Before(event.Finish, _parameters.Hour, _parameters.Minute + 1);
        day = event.Finish.Date().AddDays(-(kind.Days + (finishAfterTime ? 0 : 1)));
    }
    const DateTime time = day.AddHours(_parameters.Hour).AddMinutes(_parameters.Minute);
    if (time < _now || time < event.Start || time > event.Finish) {
        return std::nullopt;
    }
    return time;
}

void ReminderPlanner::Place(const Event& event, const Kind& kind, DateTime time, DateTime day) {
    EventNotificationData reminder;
    reminder.NotificationId = kind.NotificationId;
    reminder.TimeUnixSec = Core::Records::DateTimeExt::ToUnixTimestamp(time);
    if (_translate) {
        reminder.Title = _translate(kind.TitleKey, event.EventId);
        reminder.Text = _translate(kind.BodyKey, event.EventId);
    }
    reminder.EventType = _parameters.EventType;
    reminder.EventId = event.EventId;
    _days[day.Date().Ticks()] = Held{_planned.size(), kind.Priority};
    _planned.emplace_back(std::move(reminder));
}

std::vector<EventNotificationData> ReminderPlanner::Take() {
    std::vector<EventNotificationData> plan;
    for (auto& reminder : _planned) {
        if (reminder) {
            plan.push_back(std::move(*reminder));
        }
    }
    _planned.clear();
    _days.clear();
    return plan;
}

} // namespace Corvane::Tallyrun::Events::Shared
