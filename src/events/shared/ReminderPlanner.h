#pragma once

#include "core/runtime/DateTime.h"
#include "events/framework/api/EventNotificationData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Shared {

// The reminders of an event module's running events, at most one a calendar
// day over all the events of one plan: a day keeps its first reminder unless
// one of a lower priority value comes for it. Every date is a wall-clock
// date-time (unix seconds read without a time-zone conversion), and so is
// each reminder's TimeUnixSec. The module chooses which events get
// reminders and registers their texts; the planner only places them.
class ReminderPlanner {
public:
    // Where a reminder falls.
    enum class Day : std::uint8_t {
        // The start day, planned only on that day: an hour after now, between
        // the earliest and the latest time of day.
        Start,
        // `Days` after the start day.
        AfterStart,
        // `Days` before the finish day, one more when the finish comes before
        // the reminders' time of day.
        BeforeFinish,
    };
    struct Kind {
        std::string NotificationId;
        std::string TitleKey;
        std::string BodyKey;
        std::uint8_t Priority = 0; // the lower wins a day
        Day When = Day::AfterStart;
        int Days = 0;
        // Also takes a day from a reminder of its own priority, so the
        // last one placed wins.
        bool TakesSame = false;
    };
    struct Parameters {
        std::uint32_t EventType = 0;
        // The time of day of every reminder but the start's.
        int Hour = 17;
        int Minute = 58;
        // The start reminder's earliest and latest times of day.
        int EarliestHour = 8;
        int EarliestMinute = 30;
        int LatestHour = 20;
        int LatestMinute = 58;
        // In the order each event's reminders are made.
        std::vector<Kind> Kinds;
    };
    struct Event {
        std::uint32_t EventId = 0;
        Corvane::Core::DateTime Start;
        Corvane::Core::DateTime Finish;
        // Once the player opened the event's screen the start reminder is
        // not made.
        bool IsScreenShown = false;
    };
    // The text of a key for an event; a missing text is empty.
    using Translate = std::function<std::string(const std::string& key, std::uint32_t eventId)>;

    ReminderPlanner(const Parameters& parameters, Translate translate, Corvane::Core::DateTime now)
        : _parameters(parameters), _translate(std::move(translate)), _now(now) {}

    // Plans the event's reminders against those of the events added before.
    void Add(const Event& event);
    // Plans one reminder the module timed itself into the slot of `day`
    // (which may differ from the time's own date), by the same rule.
    void AddAt(const Event& event, const Kind& kind, Corvane::Core::DateTime time,
               Corvane::Core::DateTime day);
    // The plan, in the order the reminders were made.
    std::vector<EventNotificationData> Take();

private:
    std::optional<Corvane::Core::DateTime> StartTime(const Event& event) const;
    std::optional<Corvane::Core::DateTime> DayTime(const Event& event, const Kind& kind) const;
    void Place(const Event& event, const Kind& kind, Corvane::Core::DateTime time,
               Corvane::Core::DateTime day);

    const Parameters& _parameters;
    Translate _translate;
    Corvane::Core::DateTime _now;
    std::vector<std::optional<EventNotificationData>> _planned;
    struct Held {
        std::size_t Slot;
        std::uint8_t Priority;
    };
    std::map<std::int64_t, Held> _days; // by the day's ticks at midnight
};

} // namespace Corvane::Tallyrun::Events::Shared
