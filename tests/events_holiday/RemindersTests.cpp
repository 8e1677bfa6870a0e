// The holiday's reminders: where each of the five falls, one a day over all
// events, on a Monday-to-Monday event asked at several times of day.
#include "core/runtime/DateTime.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/holiday/module/PreparationEventFeatureNotifications.h"
#include "events/shared/ReminderPlanner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using Corvane::Core::DateTime;
using Planner = Shared::ReminderPlanner;

// 21 December 2026 is a Monday.
DateTime At(int day, int hour, int minute) {
    // The seconds are midnight at the start of 21 December 2026, so day 21 adds nothing and day 28
    // adds seven days. Days are offsets from there, not checked calendar dates.
    return DateTime::FromTicks(DateTime::UnixEpochTicks)
        .AddSeconds(1'797'811'200.0)
        .AddDays(day - 21)
        .AddHours(hour)
        .AddMinutes(minute);
}

// "id day hh:mm" of each planned reminder.
std::vector<std::string> Plan(const std::vector<Planner::Event>& events, DateTime now) {
    // The text lookup is replaced by "key@id", so a test can see which key was asked for and for
    // which event.
    Planner planner(
        PreparationEventFeatureNotifications::Plan(),
        [](const std::string& key, std::uint32_t id) { return key + "@" + std::to_string(id); }, now);
    // The order of adding matters: when two events want the same day, the one added first keeps
    // it.
    for (const auto& event : events) {
        planner.Add(event);
    }
    std::vector<std::string> planned;
    for (const auto& reminder : planner.Take()) {
        const DateTime time = Core::Records::DateTimeExt::FromUnixTimestamp(reminder.TimeUnixSec);
        // Five characters and the terminating zero take six bytes, so eight are enough for a clock
        // time.
        char clock[8];
        std::snprintf(clock, sizeof clock, "%02d:%02d", time.Hour(), time.Minute());
        // The event id closes the string, which lets the two-event case tell whose reminder it is.
        planned.push_back(reminder.NotificationId + " " + std::to_string(time.Day()) + " " + clock + " " +
                          std::to_string(reminder.EventId));
    }
    return planned;
}

TEST(HolidayReminders, EachReminderFallsOnItsDayAndADayKeepsOne) {
    // Events with true as the last value get no start reminder in any case below; this one, with
    // false, can get one.
    const Planner::Event week{9001, At(21, 10, 0), At(28, 10, 0), false};
    struct Case {
        const char* name;
        std::vector<Planner::Event> events;
        DateTime now;
        std::vector<std::string> planned;
    };
    // Days left count back from the last 17:58 before the finish. A finish on the 28th at 10:00
    // gives the 27th, 24th and 22nd; at 18:30 it gives the 28th, 25th and 23rd. Event 9002, ending
    // on the 30th at 12:00, loses its five-day reminder because the 24th is taken. In the final
    // case 17:58 on the 21st is two minutes past and 17:58 on the 22nd comes after the finish. The
    // lists follow the planner's order, not the time of day or date.
    const std::vector<Case> cases = {
        {"asked at 11:20: five days left falls on day 2's Tuesday",
         {week},
         At(21, 11, 20),
         {"holiday_notiffication_start_ 21 12:20 9001", "holiday_notiffication_1dayleft_ 27 17:58 9001",
          "holiday_notiffication_day_2_ 22 17:58 9001", "holiday_notiffication_3daysleft_ 24 17:58 9001"}},
        {"asked at 06:10: the start reminder waits for 08:30",
         {week},
         At(21, 6, 10),
         {"holiday_notiffication_start_ 21 08:30 9001", "holiday_notiffication_1dayleft_ 27 17:58 9001",
          "holiday_notiffication_day_2_ 22 17:58 9001", "holiday_notiffication_3daysleft_ 24 17:58 9001"}},
        {"asked at 20:05: 21:05 is past the latest start time",
         {week},
         At(21, 20, 5),
         {"holiday_notiffication_1dayleft_ 27 17:58 9001", "holiday_notiffication_day_2_ 22 17:58 9001",
          "holiday_notiffication_3daysleft_ 24 17:58 9001"}},
        {"asked at 23:30: the hour after is Tuesday",
         {week},
         At(21, 23, 30),
         {"holiday_notiffication_1dayleft_ 27 17:58 9001", "holiday_notiffication_day_2_ 22 17:58 9001",
          "holiday_notiffication_3daysleft_ 24 17:58 9001"}},
        {"a finish at 18:30 counts from the finish day",
         {{9001, At(21, 10, 0), At(28, 18, 30), true}},
         At(21, 11, 20),
         {"holiday_notiffication_1dayleft_ 28 17:58 9001", "holiday_notiffication_day_2_ 22 17:58 9001",
          "holiday_notiffication_3daysleft_ 25 17:58 9001",
          "holiday_notiffication_5daysleft_ 23 17:58 9001"}},
        {"two events: the first keeps the shared day-2 Tuesday",
         {{9001, At(21, 10, 0), At(28, 10, 0), true}, {9002, At(21, 12, 0), At(30, 12, 0), true}},
         At(21, 11, 20),
         {"holiday_notiffication_1dayleft_ 27 17:58 9001", "holiday_notiffication_day_2_ 22 17:58 9001",
          "holiday_notiffication_3daysleft_ 24 17:58 9001", "holiday_notiffication_1dayleft_ 29 17:58 9002",
          "holiday_notiffication_3daysleft_ 26 17:58 9002"}},
        {"a reminder after the finish or already past is not made",
         {{9001, At(21, 10, 0), At(22, 12, 0), true}},
         At(21, 18, 0),
         {}},
    };
    for (const Case& c : cases) {
        // Names the case in a failure, since the compared strings alone don't say which row they
        // belong to.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Plan(c.events, c.now), c.planned);
    }
}

// With this event and time the first entry is the start reminder, as in the table's first case,
// although its text keys say "1day". The "@9001" ending proves the event's id reached the lookup.
TEST(HolidayReminders, TheTextsAreTheEventsAndEveryReminderNamesItsEvent) {
    Planner planner(
        PreparationEventFeatureNotifications::Plan(),
        [](const std::string& key, std::uint32_t id) { return key + "@" + std::to_string(id); },
        At(21, 11, 20));
    planner.Add({9001, At(21, 10, 0), At(28, 10, 0), false});
    const auto plan = planner.Take();
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(plan[0].Title, "um_holiday_notiffication_1day_title@9001");
    EXPECT_EQ(plan[0].Text, "um_holiday_notiffication_1day_body@9001");
    for (const auto& reminder : plan) {
        EXPECT_EQ(reminder.EventType, 101U);
        EXPECT_EQ(reminder.EventId, 9001U);
    }
    // Take hands the plan over and leaves the planner empty, so a caller has to keep the result.
    EXPECT_TRUE(planner.Take().empty()) << "a plan is taken once";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
