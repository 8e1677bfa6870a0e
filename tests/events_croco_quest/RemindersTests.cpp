// The croco quest's reminders: when each of the three falls, and which one
// keeps a day when several events want it.
#include "core/runtime/DateTime.h"
#include "events/croco_quest/notifications/CrocoQuestFeatureNotifications.h"
#include "events/framework/records/DateTimeExt.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using Corvane::Core::DateTime;
using Reminder = CrocoQuestReminders::Event;

// A day of December 2026, wall clock.
DateTime At(int day, int hour, int minute, int second = 0) {
    return DateTime(2026, 12, day, hour, minute, second);
}

std::string Clock(const DateTime& time) {
    // A two-digit day, a space and hh:mm:ss take 11 characters, as in "20 10:30:00", and the
    // terminator a twelfth, so 16 bytes hold the text whole.
    char text[16];
    std::snprintf(text, sizeof text, "%d %02d:%02d:%02d", time.Day(), time.Hour(), time.Minute(),
                  time.Second());
    return text;
}

// "time, slot day" of a timed reminder; "none" when there is none.
std::string Shown(const std::optional<CrocoQuestReminders::Timed>& timed) {
    // The slot is printed beside the time because the two days can differ: a reminder that falls
    // on the 19th may still hold the slot of the 20th.
    return timed ? Clock(timed->Time) + " slot " + std::to_string(timed->Day.Day()) : "none";
}

TEST(CrocoReminders, TheLastDaysAndTheRetrysRemindersFallInTheirHours) {
    // An event lists its id, start, finish, whether its screen was shown, and the end of the wait
    // for the next try, if there is one. Both functions are asked about the same event at the same
    // moment, so a row also shows that one reminder can exist without the other.
    struct Case {
        const char* Name;
        Reminder Event;
        DateTime Now;
        std::string DayLast;
        std::string NextTry;
    };
    // The last day's reminder is at 10:30 on the finish day if that is before the finish,
    // otherwise at 10:30 a day earlier, and it must still lie ahead: asked at 10:30:00 sharp there
    // is none. The retry's is one minute after the wait ends, seconds kept, so 14:10:20 gives
    // 14:11:20. Outside the day's hours it moves to 08:30:00: 07:59:30 to the same morning, 21:30
    // to the next. It must come before the finish, so a wait ending 17:59 with the finish at 18:00
    // gives none.
    const Case cases[] = {
        {"a finish at 18:00: the last day's at 10:30 that day",
         {7001, At(13, 9, 0), At(20, 18, 0), false, std::nullopt},
         At(19, 9, 0),
         "20 10:30:00 slot 20",
         "none"},
        {"a finish at 10:00: the day before, in the finish day's slot",
         {7001, At(13, 9, 0), At(20, 10, 0), false, std::nullopt},
         At(19, 9, 0),
         "19 10:30:00 slot 20",
         "none"},
        {"a finish at 10:30 itself also moves to the day before",
         {7001, At(13, 9, 0), At(20, 10, 30), false, std::nullopt},
         At(19, 9, 0),
         "19 10:30:00 slot 20",
         "none"},
        {"the last day's hour already passed",
         {7001, At(13, 9, 0), At(20, 18, 0), false, std::nullopt},
         At(20, 10, 30),
         "none",
         "none"},
        {"an event started after the last day's hour",
         {7001, At(20, 11, 0), At(20, 18, 0), false, std::nullopt},
         At(20, 11, 5),
         "none",
         "none"},
        {"a retry ending 21:30 with the finish at 12:00 next day: 08:30 next day",
         {7001, At(13, 9, 0), At(21, 12, 0), false, At(20, 21, 30)},
         At(20, 21, 0),
         "21 10:30:00 slot 21",
         "21 08:30:00 slot 21"},
        {"a retry ending 21:30 with the finish at 08:00 next day: none",
         {7001, At(13, 9, 0), At(21, 8, 0), false, At(20, 21, 30)},
         At(20, 21, 0),
         "none",
         "none"},
        {"a retry ending 07:59:30 waits for 08:30:00",
         {7001, At(13, 9, 0), At(27, 9, 0), false, At(20, 7, 59, 30)},
         At(20, 7, 30),
         "26 10:30:00 slot 27",
         "20 08:30:00 slot 20"},
        {"a retry ending in the day: a minute after it",
         {7001, At(13, 9, 0), At(27, 9, 0), false, At(20, 14, 10, 20)},
         At(20, 14, 0),
         "26 10:30:00 slot 27",
         "20 14:11:20 slot 20"},
        {"a retry ending at the finish: none",
         {7001, At(13, 9, 0), At(20, 18, 0), false, At(20, 17, 59)},
         At(20, 17, 0),
         "none",
         "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Shown(CrocoQuestReminders::DayLastTime(c.Event, c.Now)), c.DayLast);
        EXPECT_EQ(Shown(CrocoQuestReminders::NextTryTime(c.Event, c.Now)), c.NextTry);
    }
}

// "kind day hh:mm:ss id" of each planned reminder, in plan order.
std::vector<std::string> Plan(const std::vector<Reminder>& events, DateTime now) {
    std::vector<std::string> planned;
    // The lookup returns the key and the event id joined by "@" in place of a real text, so
    // planning needs no localization here.
    const auto plan = CrocoQuestReminders::Plan(
        events, now, [](const std::string& key, std::uint32_t id) { return key + "@" + std::to_string(id); });
    for (const auto& reminder : plan) {
        std::string kind = reminder.NotificationId;
        // Cuts everything up to and including the 14 characters of "notiffication_", spelled as in
        // the ids, which must contain it. The id's closing underscore stays and joins the day:
        // "start_" and "20 11:05:00" become "start_20 11:05:00".
        kind = kind.substr(kind.find("notiffication_") + 14);
        planned.push_back(kind + Clock(Core::Records::DateTimeExt::FromUnixTimestamp(reminder.TimeUnixSec)) +
                          " " + std::to_string(reminder.EventId));
    }
    return planned;
}

TEST(CrocoReminders, TheStartsReminderComesAnHourOnWithinItsHoursAndADayKeepsOne) {
    // The finish at 09:10 is before 10:30, so this event's last day's reminder falls on the 26th
    // and not on the 27th. That is why nearly every row below expects "1dayleft_26".
    const Reminder today{7001, At(20, 9, 10), At(27, 9, 10), false, std::nullopt};
    const Reminder opened{7001, At(20, 9, 10), At(27, 9, 10), true, std::nullopt};
    const Reminder alsoToday{7002, At(20, 9, 30), At(27, 9, 10), false, std::nullopt};
    const Reminder endsToday{7003, At(13, 9, 0), At(20, 18, 0), false, std::nullopt};
    // Two reminders come from this event: the retry's at 12:01 on the 26th, and the last day's on
    // the 27th, since the finish on the 28th is at 09:00. Only the first can clash with endsOn26.
    const Reminder retryOn26{7004, At(19, 9, 0), At(28, 9, 0), false, At(26, 12, 0)};
    const Reminder alsoRetryOn26{7005, At(19, 9, 0), At(28, 9, 0), false, At(26, 15, 0)};
    const Reminder endsOn26{7006, At(19, 9, 0), At(26, 18, 0), false, std::nullopt};
    struct Case {
        const char* Name;
        std::vector<Reminder> Events;
        DateTime Now;
        std::vector<std::string> Planned;
    };
    // The start's reminder is an hour after the moment of asking with the seconds dropped:
    // 19:58:40 gives 20:58:00, the latest time allowed. 06:40 is raised to 08:30, while 21:30 or
    // an hour past midnight gives no reminder. When a day is contested, a start beats a last day's
    // and a last day's beats a retry's, whichever event is listed first. Between two last day's
    // reminders for one slot the first stays, so 7002 and 7005 show none of their own.
    const Case cases[] = {
        {"asked at 10:05: 11:05",
         {today},
         At(20, 10, 5),
         {"start_20 11:05:00 7001", "1dayleft_26 10:30:00 7001"}},
        {"asked at 05:40: 08:30",
         {today},
         At(20, 5, 40),
         {"start_20 08:30:00 7001", "1dayleft_26 10:30:00 7001"}},
        {"asked at 19:58: 20:58",
         {today},
         At(20, 19, 58, 40),
         {"start_20 20:58:00 7001", "1dayleft_26 10:30:00 7001"}},
        {"asked at 20:30: past 20:58", {today}, At(20, 20, 30), {"1dayleft_26 10:30:00 7001"}},
        {"asked at 23:20: tomorrow", {today}, At(20, 23, 20), {"1dayleft_26 10:30:00 7001"}},
        {"not on a later day", {today}, At(21, 10, 5), {"1dayleft_26 10:30:00 7001"}},
        {"a shown screen", {opened}, At(20, 10, 5), {"1dayleft_26 10:30:00 7001"}},
        {"of two started today only the first",
         {today, alsoToday},
         At(20, 10, 5),
         {"start_20 11:05:00 7001", "1dayleft_26 10:30:00 7001"}},
        {"a start takes the day from a last day's",
         {endsToday, today},
         At(20, 10, 5),
         {"start_20 11:05:00 7001", "1dayleft_26 10:30:00 7001"}},
        {"a last day's takes the day from a retry's",
         {retryOn26, endsOn26},
         At(26, 10, 0),
         {"1dayleft_27 10:30:00 7004", "1dayleft_26 10:30:00 7006"}},
        {"a retry's does not take it from a last day's",
         {endsOn26, retryOn26},
         At(26, 10, 0),
         {"1dayleft_26 10:30:00 7006", "1dayleft_27 10:30:00 7004"}},
        {"of two retries on a day the later planned",
         {retryOn26, alsoRetryOn26},
         At(26, 11, 0),
         {"1dayleft_27 10:30:00 7004", "nexttry_26 15:01:00 7005"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The whole list is compared in plan order, which is not time order: a reminder for the
        // 27th may stand before one for the 26th.
        EXPECT_EQ(Plan(c.Events, c.Now), c.Planned);
    }
}

TEST(CrocoReminders, AReminderCarriesTheEventsTextsAndNoIntent) {
    const auto plan = CrocoQuestReminders::Plan(
        {{7001, At(20, 9, 10), At(27, 9, 10), false, std::nullopt}}, At(20, 10, 5),
        [](const std::string& key, std::uint32_t id) { return key + "@" + std::to_string(id); });
    // Both entries are indexed below, so a wrong count has to stop the test here. They are the
    // start's reminder at 11:05 on the 20th and the last day's at 10:30 on the 26th.
    ASSERT_EQ(plan.size(), 2U);
    EXPECT_EQ(plan[0].NotificationId, "crocoquest_notiffication_start_");
    // The "@7001" proves that the event's own id was handed to the lookup together with the key.
    EXPECT_EQ(plan[0].Title, "um_croco_notiffication_1d_title@7001");
    EXPECT_EQ(plan[0].Text, "um_croco_notiffication_1d_body@7001");
    EXPECT_EQ(plan[0].EventType, 106U);
    EXPECT_EQ(plan[0].EventId, 7001U);
    EXPECT_EQ(plan[0].Intent, "");
    EXPECT_EQ(plan[1].Title, "um_croco_notiffication_1l_title@7001");
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
