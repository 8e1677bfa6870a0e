// The postcard's reminders: which of the five each event gets and when, and
// which one keeps a day when several want it.
#include "core/runtime/DateTime.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/postcard/notifications/PostcardFeatureNotifications.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard {
namespace {

using Corvane::Core::DateTime;
using Reminder = PostcardReminders::Event;

// A day of December 2026, wall clock.
DateTime At(int day, int hour, int minute) {
    return DateTime(2026, 12, day, hour, minute, 0);
}

// "<kind> <day> <hh:mm>" of each reminder, in plan order; the kind is the
// id's tag ("start", "1l", "d2", "3l", "5l") and the event's id is added
// when it is not 8001.
std::vector<std::string> Planned(const std::vector<Reminder>& events, const DateTime& now) {
    std::vector<std::string> shown;
    for (const EventNotificationData& reminder : PostcardReminders::Plan(events, now, nullptr)) {
        const DateTime time = Core::Records::DateTimeExt::FromUnixTimestamp(reminder.TimeUnixSec);
        // Cuts by the length of the prefix without comparing it, so the spelling here has to be as
        // long as the one in the ids. A shorter id makes substr throw.
        std::string kind = reminder.NotificationId.substr(std::string("postcard_notiffication_").size());
        // One more character follows the tag in the id and is dropped here.
        kind.pop_back();
        char clock[32];
        std::snprintf(clock, sizeof clock, " %d %02d:%02d", time.Day(), time.Hour(), time.Minute());
        // The clock text brings its own leading space, so "d2" and " 2 18:58" join to "d2 2
        // 18:58".
        shown.push_back(kind + clock +
                        (reminder.EventId == 8001 ? "" : " #" + std::to_string(reminder.EventId)));
    }
    return shown;
}

Reminder Event(DateTime start, int days, std::uint32_t completed = 0, std::uint32_t id = 8001) {
    // The finish is counted in seconds from the start, so seven days from 1 December 10:15 end on
    // 8 December 10:15. With completed left at 0 the event has no level done, which rules out the
    // last-day reminder.
    const auto startUnix = Core::Records::DateTimeExt::ToUnixTimestamp(start);
    return {id, start, Core::Records::DateTimeExt::FromUnixTimestamp(startUnix + days * 86'400), false,
            completed};
}

// Expected lists follow plan order, not time: "3l" on day 5 stands before "5l" on day 3. For a
// finish on day 8 these are 8 - 3 and 8 - 5. The start reminder comes an hour after now, 10:15
// giving 11:15, but 06:00 is moved up to 08:30 and 21:10 is too late. Cases asked on a day after
// the start expect no start reminder.
TEST(PostcardReminders, EachKindFallsOnItsDayAndASmallerPriorityKeepsADay) {
    // Both finish on 8 December, on either side of 18:58. At noon that evening would come too
    // late, so the reminder moves to day 7, while 19:30 leaves room for it on day 8.
    Reminder finishAtNoon = Event(At(1, 12, 0), 7, 1);
    Reminder finishAt1930 = Event(At(1, 19, 30), 7, 1);
    Reminder seen = Event(At(1, 10, 15), 7);
    seen.IsScreenShown = true;
    struct Case {
        const char* Name;
        std::vector<Reminder> Events;
        DateTime Now;
        std::vector<std::string> Expected;
    };
    // In the last two cases the events meet on one day. Event 8002 from 28 November ends on 5
    // December, so its "3l" falls on day 2 and loses to the "d2" of 8001. When it starts on 4
    // December, its "d2" takes day 5 from the "3l" of 8001. The kind decides, not the order of the
    // events.
    const Case cases[] = {
        {"a week from 10:15 asked at 10:15: start, day 2, five and three days left; no last day without a "
         "level",
         {Event(At(1, 10, 15), 7)},
         At(1, 10, 15),
         {"start 1 11:15", "d2 2 18:58", "3l 5 18:58", "5l 3 18:58"}},
        {"asked at 20:10 the start's hour is past 20:58",
         {Event(At(1, 10, 15), 7)},
         At(1, 20, 10),
         {"d2 2 18:58", "3l 5 18:58", "5l 3 18:58"}},
        {"asked at 06:00 the start waits for 08:30",
         {Event(At(1, 5, 0), 7)},
         At(1, 6, 0),
         {"start 1 08:30", "d2 2 18:58", "3l 5 18:58", "5l 3 18:58"}},
        {"a screen seen gets no start", {seen}, At(1, 10, 15), {"d2 2 18:58", "3l 5 18:58", "5l 3 18:58"}},
        {"a finish at 12:00 with a level done: the last day's the evening before",
         {finishAtNoon},
         At(7, 9, 0),
         {"1l 7 18:58"}},
        {"a finish at 19:30 with a level done: the last day's that evening",
         {finishAt1930},
         At(8, 9, 0),
         {"1l 8 18:58"}},
        {"six days get no day reminders", {Event(At(1, 10, 15), 6, 1)}, At(2, 9, 0), {"1l 6 18:58"}},
        {"a day and a half or less gets no last day",
         {Event(At(1, 10, 0), 1, 1)},
         At(1, 12, 0),
         {"start 1 13:00"}},
        {"one event's day 2 and another's three days left on one day: day 2 stays",
         {Event(At(1, 10, 15), 7), Event(DateTime(2026, 11, 28, 10, 0, 0), 7, 0, 8002)},
         At(1, 10, 15),
         {"start 1 11:15", "d2 2 18:58", "3l 5 18:58", "5l 3 18:58"}},
        {"the later event's day 2 takes the day from the earlier one's three days left",
         {Event(At(1, 10, 15), 7), Event(At(4, 10, 0), 7, 0, 8002)},
         At(1, 10, 15),
         {"start 1 11:15", "d2 2 18:58", "5l 3 18:58", "d2 5 18:58 #8002", "3l 8 18:58 #8002",
          "5l 6 18:58 #8002"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Planned(c.Events, c.Now), c.Expected) << c.Name;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard
