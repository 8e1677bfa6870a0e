/*
 * Plans the reminders in one pass: a Planner tries a start reminder and then a last-day one for
 * each event, and finally hands over what is left. The calendar day is the key both kinds share.
 * _byDate tells which slot of _items holds a day, so a later start reminder can empty the slot of
 * a last-day one and take the day.
 */
#include "events/snakes_and_ladders/features/SnakesAndLaddersReminders.h"

#include "events/framework/links/EventNotificationIntent.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"

#include <map>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersReminders {

namespace {

namespace N = Constants::Notifications;

constexpr std::int64_t Day = 86400;
// Seconds since midnight: At(10, 30) is 37800.
constexpr std::int64_t At(int hour, int minute) {
    return hour * 3600 + minute * 60;
}

enum class Priority { Start = 0, DayLast = 1 };

// Index is a slot of _items. Emptied slots are skipped at the end, so the position in the returned
// list can be lower.
struct Taken {
    std::size_t Index; // in the result
    Priority Kind;
};

std::int64_t DayOf(std::int64_t t) {
    return t / Day;
}

EventNotificationData Make(const RunningEvent& ev, std::string_view id, std::int64_t time,
                           std::string_view titleKey, std::string_view textKey, const Texts& texts,
                           bool withIntent) {
    EventNotificationData data;
    data.NotificationId = std::string(id);
    data.TimeUnixSec = static_cast<std::uint32_t>(time);
    // An empty `texts` function or a missing text leaves the field empty; the reminder is still
    // made.
    data.Title = texts ? texts(ev.EventId, titleKey).value_or("") : "";
    data.Text = texts ? texts(ev.EventId, textKey).value_or("") : "";
    if (withIntent) {
        data.Intent =
            Core::EventNotificationIntent::GetIntentString(Constants::Common::EventTypeId, ev.EventId);
    }
    data.EventType = Constants::Common::EventTypeId;
    data.EventId = ev.EventId;
    return data;
}

class Planner {
public:
    Planner(std::int64_t now, const Texts& texts) : _now(now), _texts(texts) {}

    void Start(const RunningEvent& ev) {
        const std::int64_t day = DayOf(ev.StartDate);
        if (ev.ScreenShown || day != DayOf(_now)) {
            return;
        }
        const auto held = _byDate.find(day);
        if (held != _byDate.end() && held->second.Kind == Priority::Start) {
            return;
        }
        const std::int64_t nowOfDay = _now % Day;
        // Now cut to the minute, plus the offset: 14:25:40 gives 15:25:00, while 23:10 gives 00:10
        // of the next day and is dropped below.
        std::int64_t time = day * Day + (nowOfDay / 3600 + N::HourOffset) * 3600 +
                            (nowOfDay % 3600) / 60 * 60 + N::MinuteOffset * 60;
        if (DayOf(time) != day) {
            return;
        }
        time = std::max(time, day * Day + At(N::MinHour, N::MinMinute));
        if (time < _now || time - day * Day > At(N::MaxHour, N::MaxMinute)) {
            return;
        }
        // Drop comes before Add, because Add overwrites this day's entry and the old index with
        // it.
        if (held != _byDate.end()) {
            Drop(held->second.Index);
        }
        Add(day, Priority::Start,
            Make(ev, N::EventStart::Id, time, N::EventStart::TitleKey, N::EventStart::TextKey, _texts, true));
    }

    void DayLast(const RunningEvent& ev) {
        // Widened to 64 bits first, so that adding the duration cannot wrap.
        const std::int64_t start = ev.StartDate;
        const std::int64_t finish = start + ev.Duration;
        // An end at 18:00 is reminded at 10:30 that day; an end at 09:00, or at 10:30 sharp, at
        // 10:30 the day before.
        const std::int64_t day = finish % Day > At(N::Hour, N::Minute) ? DayOf(finish) : DayOf(finish) - 1;
        const std::int64_t time = day * Day + At(N::Hour, N::Minute);
        // An event that began after that moment gets no last-day reminder.
        if (time < _now || time < start || time > finish || _byDate.contains(day)) {
            return;
        }
        Add(day, Priority::DayLast,
            Make(ev, N::EventDayLast::Id, time, N::EventDayLast::TitleKey, N::EventDayLast::TextKey, _texts,
                 false));
    }

    // Moves the items out, so call it once, after the last event.
    std::vector<EventNotificationData> Result() {
        std::vector<EventNotificationData> result;
        for (auto& item : _items) {
            if (item) {
                result.push_back(std::move(*item));
            }
        }
        return result;
    }

private:
    void Add(std::int64_t day, Priority kind, EventNotificationData data) {
        _byDate[day] = {_items.size(), kind};
        _items.emplace_back(std::move(data));
    }
    // Resets the slot instead of erasing it: erasing would shift the indices held in _byDate.
    void Drop(std::size_t index) { _items[index].reset(); }

    std::int64_t _now;
    const Texts& _texts;
    std::map<std::int64_t, Taken> _byDate;
    std::vector<std::optional<EventNotificationData>> _items;
};

} // namespace

std::vector<EventNotificationData> Plan(const std::vector<RunningEvent>& events, std::uint32_t now,
                                        const Texts& texts) {
    Planner planner(now, texts);
    for (const auto& ev : events) {
        planner.Start(ev);
        planner.DayLast(ev);
    }
    return planner.Result();
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersReminders
