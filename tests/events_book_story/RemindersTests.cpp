// The book's reminders: where each of the five falls on a Monday-to-Monday
// book asked at several times of day, one a day over all books, and which
// books get none.
#include "BookScreensFixture.h"
#include "core/runtime/DateTime.h"
#include "events/book_story/module/BookStoryFeatures.h"
#include "events/shared/ReminderPlanner.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;
using Corvane::Core::DateTime;
using Planner = Shared::ReminderPlanner;

// 21 December 2026 is a Monday.
DateTime At(int day, int hour, int minute) {
    // The seconds are midnight at the start of the 21st, so the day goes in as a difference:
    // At(28, 10, 0) adds seven days and ten hours.
    return DateTime::FromTicks(DateTime::UnixEpochTicks)
        .AddSeconds(1'797'811'200.0)
        .AddDays(day - 21)
        .AddHours(hour)
        .AddMinutes(minute);
}

// "id day hh:mm event" of each reminder.
std::vector<std::string> Lines(const std::vector<EventNotificationData>& reminders) {
    std::vector<std::string> lines;
    for (const auto& reminder : reminders) {
        const DateTime time = Core::Records::DateTimeExt::FromUnixTimestamp(reminder.TimeUnixSec);
        // Five characters and the closing zero need six bytes; snprintf is given the size and
        // cannot write past it.
        char clock[8];
        std::snprintf(clock, sizeof clock, "%02d:%02d", time.Hour(), time.Minute());
        // The planner's order is kept, not sorted by time, so the expected lists pin that order
        // too.
        lines.push_back(reminder.NotificationId + " " + std::to_string(time.Day()) + " " + clock + " " +
                        std::to_string(reminder.EventId));
    }
    return lines;
}

// The current time is handed in, which makes a plan repeatable. The text lookup is a stub, because
// the lines compared here leave out titles and texts.
std::vector<std::string> Plan(const std::vector<Planner::Event>& events, DateTime now) {
    Planner planner(
        BookFeatureNotifications::Plan(), [](const std::string&, std::uint32_t) { return ""; }, now);
    // Order matters: when two books want the same day, the one added first keeps it.
    for (const auto& event : events) {
        planner.Add(event);
    }
    return Lines(planner.Take());
}

TEST(BookReminders, EachReminderFallsOnItsDayAt1828AndADayKeepsOne) {
    // The finish at 10:00 comes before 18:28, so the last usable day is the 27th. Three days back
    // from it is the 24th and five days back is the 22nd, which the day-2 reminder already holds;
    // that is why the five-day reminder is absent from the plans for this week.
    const Planner::Event week{9101, At(21, 10, 0), At(28, 10, 0), false};
    struct Case {
        const char* Name;
        std::vector<Planner::Event> Events;
        DateTime Now;
        std::vector<std::string> Planned;
    };
    // The start reminder is set one hour after asking: 11:20 gives 12:20, 06:10 gives 07:10 and is
    // moved up to 08:30, while 21:05 and a time on the next day give none. Cases whose event ends
    // in true expect no start reminder either. With two books, the second counts from the 29th:
    // its five-day reminder would fall on the 24th and its day-2 reminder on the 22nd, both held
    // by the first book.
    for (const Case& c : std::vector<Case>{
             {"asked at 11:20: five days left falls on day 2's Tuesday",
              {week},
              At(21, 11, 20),
              {"storybook_notiffication_start_ 21 12:20 9101",
               "storybook_notiffication_1dayleft_ 27 18:28 9101",
               "storybook_notiffication_day_2_ 22 18:28 9101",
               "storybook_notiffication_3daysleft_ 24 18:28 9101"}},
             {"asked at 06:10: the start reminder waits for 08:30",
              {week},
              At(21, 6, 10),
              {"storybook_notiffication_start_ 21 08:30 9101",
               "storybook_notiffication_1dayleft_ 27 18:28 9101",
               "storybook_notiffication_day_2_ 22 18:28 9101",
               "storybook_notiffication_3daysleft_ 24 18:28 9101"}},
             {"asked at 20:05: 21:05 is past the latest start time",
              {week},
              At(21, 20, 5),
              {"storybook_notiffication_1dayleft_ 27 18:28 9101",
               "storybook_notiffication_day_2_ 22 18:28 9101",
               "storybook_notiffication_3daysleft_ 24 18:28 9101"}},
             {"asked at 23:30: the hour after is Tuesday",
              {week},
              At(21, 23, 30),
              {"storybook_notiffication_1dayleft_ 27 18:28 9101",
               "storybook_notiffication_day_2_ 22 18:28 9101",
               "storybook_notiffication_3daysleft_ 24 18:28 9101"}},
             {"a finish at 18:28 is not after the reminders' time: the day before",
              {{9101, At(21, 10, 0), At(28, 18, 28), true}},
              At(21, 11, 20),
              {"storybook_notiffication_1dayleft_ 27 18:28 9101",
               "storybook_notiffication_day_2_ 22 18:28 9101",
               "storybook_notiffication_3daysleft_ 24 18:28 9101"}},
             {"a finish at 18:29 counts from the finish day",
              {{9101, At(21, 10, 0), At(28, 18, 29), true}},
              At(21, 11, 20),
              {"storybook_notiffication_1dayleft_ 28 18:28 9101",
               "storybook_notiffication_day_2_ 22 18:28 9101",
               "storybook_notiffication_3daysleft_ 25 18:28 9101",
               "storybook_notiffication_5daysleft_ 23 18:28 9101"}},
             {"two books: the first keeps the shared day-2 Tuesday",
              {{9101, At(21, 10, 0), At(28, 10, 0), true}, {9102, At(21, 12, 0), At(30, 12, 0), true}},
              At(21, 11, 20),
              {"storybook_notiffication_1dayleft_ 27 18:28 9101",
               "storybook_notiffication_day_2_ 22 18:28 9101",
               "storybook_notiffication_3daysleft_ 24 18:28 9101",
               "storybook_notiffication_1dayleft_ 29 18:28 9102",
               "storybook_notiffication_3daysleft_ 26 18:28 9102"}},
         }) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Plan(c.Events, c.Now), c.Planned);
    }
}

class BookRemindersTest : public BookScreensTest {
protected:
    // Gives nullopt both when the controller has no such feature and when the feature itself
    // returns no list.
    std::optional<std::vector<EventNotificationData>> Reminders() {
        const auto feature = controller->GetFeature<Core::IEventTypeFeatureNotifications>();
        return feature ? feature->GetNotifications() : std::nullopt;
    }
};

TEST_F(BookRemindersTest, OnlyARunningBookGetsRemindersWithItsTextsNotACompletedOneOrOneEndedByTime) {
    SetStoryTexts({{"um_book_title", "The lighthouse"},
                   {"um_book_story_text_1", "A light came on."},
                   {"um_book_notiffication_1l_title", "The last day"},
                   {"um_book_notiffication_1l_body", "Turn the last pages"}});
    // The third book lasts one Day, so the later advance runs past its end while the others keep
    // their longer time.
    Start({Entry(9101), Entry(9102), Entry(9104, Day)});
    Event(9102).SetState(State::Completed, false);
    Advance(Day + 60);
    // Without this the test could pass although the book never ended, and its absence from the
    // list would prove nothing.
    ASSERT_EQ(Event(9104).Progress().State(), State::Finished);
    const auto reminders = Reminders();
    ASSERT_TRUE(reminders.has_value());
    // An empty list would let the loop below pass without checking a single reminder.
    ASSERT_FALSE(reminders->empty());
    for (const auto& reminder : *reminders) {
        EXPECT_EQ(reminder.EventId, 9101U) << reminder.NotificationId;
        EXPECT_EQ(reminder.EventType, 103U);
    }
    // The one-day reminder comes first because the planner lists it right after the start
    // reminder, which is missing here.
    EXPECT_EQ(reminders->front().NotificationId, "storybook_notiffication_1dayleft_")
        << "a day after its start: no start reminder";
    EXPECT_EQ(reminders->front().Title, "The last day");
    EXPECT_EQ(reminders->front().Text, "Turn the last pages");

    // The running controller is destroyed before a new one is started with an empty schedule.
    controller.reset();
    Start({});
    EXPECT_EQ(Reminders(), std::nullopt) << "no books, no list";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
