/*
 * Plans reminders for active events, at most one per calendar day: one on the start day of an
 * event whose screen was not seen yet, one shortly before the end. GetNotifications reads the
 * clock once and offers each eligible event to a Plan, which settles clashes by day: a start
 * reminder replaces a last-day one, and otherwise the first one planned keeps the day.
 */
#include "events/water_sort/features/WaterSortFeatureNotifications.h"

#include "core/runtime/CTime.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "events/water_sort/records/WaterSortEventMetaDataModel.h"

#include <algorithm>
#include <limits>
#include <map>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

using Corvane::Core::DateTime;
namespace DateTimeExt = Core::Records::DateTimeExt;

// A lower value wins a day.
enum class Priority { Start = 0, DayLast = 1 };

// Packs the calendar date into one number, so that times on the same day compare equal: month 3,
// day 5 adds 305 to the year times 10000.
int DayOf(const DateTime& time) {
    return time.Year() * 10000 + time.Month() * 100 + time.Day();
}

// Planned notifications of one call, at most one per calendar day.
class Plan {
public:
    explicit Plan(const WaterSortFeatureNotifications::Texts& texts) : _texts(&texts) {}

    void Start(const IWaterSortEvent& event, const WaterSortEventMetaDataModel& meta, const DateTime& start,
               const DateTime& now) {
        const int day = DayOf(start);
        // Only a call on the start day itself plans this reminder, and a second event that started
        // the same day finds the slot taken. A last-day reminder on that day does not block it.
        if (meta.HasFlag(WaterSortEventFlags::ScreenShown) || day != DayOf(now) ||
            Holds(day, Priority::Start)) {
            return;
        }
        // One hour from now, with the seconds dropped: a call at 14:20 aims at 15:20.
        DateTime at = start.Date().AddHours(now.Hour() + 1).AddMinutes(now.Minute());
        if (DayOf(at) != DayOf(now)) {
            return; // an hour from now is tomorrow
        }
        // Early times move to 08:30: a call at 06:10 aims at 07:10 and lands on 08:30.
        if (at.Hour() < 8 || (at.Hour() == 8 && at.Minute() < 30)) {
            at = at.Date().AddHours(8).AddMinutes(30);
        }
        // The latest time kept is 20:58: a call at 19:58 still plans, one at 19:59 does not.
        if (at <= now || at.Hour() > 20 || (at.Hour() == 20 && at.Minute() > 58)) {
            return;
        }
        Put(day, Priority::Start,
            Make(event, at, WaterSortConstants::NotificationStartId,
                 WaterSortConstants::NotificationStartTitle, WaterSortConstants::NotificationStartText));
    }

    void DayLast(const IWaterSortEvent& event, const DateTime& start, const DateTime& finish,
                 const DateTime& now) {
        // A finish at 18:00 gives 10:30 that same day; a finish at 09:00, or at 10:30 exactly,
        // gives 10:30 on the day before.
        DateTime at = finish.Date().AddHours(10).AddMinutes(30);
        if (at >= finish) {
            at = at.AddDays(-1);
        }
        // An event too short to be running at that time, or one whose reminder time has passed,
        // gets none.
        if (at <= now || at <= start) {
            return;
        }
        // Keyed by its own day: a start reminder may hold that day already.
        const int day = DayOf(at);
        if (_days.contains(day)) {
            return;
        }
        Put(day, Priority::DayLast,
            Make(event, at, WaterSortConstants::NotificationDayLastId,
                 WaterSortConstants::NotificationDayLastTitle, WaterSortConstants::NotificationDayLastText));
    }

    std::vector<EventNotificationData> Result() && {
        std::vector<EventNotificationData> result;
        result.reserve(_planned.size());
        for (auto& [day, notification] : _planned) {
            result.push_back(std::move(notification));
        }
        return result;
    }

private:
    bool Holds(int day, Priority priority) const {
        const auto found = _days.find(day);
        return found != _days.end() && found->second == priority;
    }
    void Put(int day, Priority priority, EventNotificationData notification) {
        // The day's earlier entry goes first, so a start reminder replaces a last-day one instead
        // of joining it.
        std::erase_if(_planned, [day](const auto& entry) { return entry.first == day; });
        _days[day] = priority;
        _planned.emplace_back(day, std::move(notification));
    }
    EventNotificationData Make(const IWaterSortEvent& event, const DateTime& at, std::string_view id,
                               std::string_view titleKey, std::string_view textKey) const {
        EventNotificationData notification;
        notification.NotificationId = std::string(id);
        notification.TimeUnixSec = DateTimeExt::ToUnixTimestamp(at);
        // Without a text source the title and text keep their default values.
        if (*_texts) {
            std::tie(notification.Title, notification.Text) = (*_texts)(event.EventId(), titleKey, textKey);
        }
        notification.EventType = WaterSortConstants::EventTypeId;
        notification.EventId = event.EventId();
        return notification;
    }

    const WaterSortFeatureNotifications::Texts* _texts;
    std::map<int, Priority> _days;
    std::vector<std::pair<int, EventNotificationData>> _planned; // in the order planned
};

} // namespace

std::optional<std::vector<EventNotificationData>> WaterSortFeatureNotifications::GetNotifications() {
    // No value means switched off or no events at all; an empty list means that events exist but
    // none gave a reminder. An unset switch counts as on.
    if ((_isEnabled && !_isEnabled()) || _processor->Events().empty()) {
        return std::nullopt;
    }
    Plan plan(_texts);
    const DateTime now = Corvane::Core::CTime::Now();
    for (const auto& event : _processor->Events()) {
        WaterSortEventMetaDataModel* meta = event ? event->MetaData() : nullptr;
        if (!meta || event->IsTerminated() || meta->GeneralStateEnum() != WaterSortGeneralState::Active ||
            !event->IsCanShowFullUi()) {
            continue;
        }
        // The end in 64 bits, at most the last unix second a record holds.
        const std::int64_t end = std::min<std::int64_t>(std::int64_t{meta->StartDate} + meta->Duration,
                                                        std::numeric_limits<std::uint32_t>::max());
        const DateTime start = DateTimeExt::FromUnixTimestamp(meta->StartDate);
        const DateTime finish = DateTimeExt::FromUnixTimestamp(static_cast<std::uint32_t>(end));
        plan.Start(*event, *meta, start, now);
        plan.DayLast(*event, start, finish, now);
    }
    return std::move(plan).Result();
}

} // namespace Corvane::Tallyrun::Events::WaterSort
