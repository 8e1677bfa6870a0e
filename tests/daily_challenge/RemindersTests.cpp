// The seven daily reminders on a driven clock.
#include "DailyChallengeTestSupport.h"
#include "daily_challenge/core/DailyChallengeNotificationController.h"
#include "session/api/l10n/NoLocalization.h"
#include "storage/packages/HashValue.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

// The controller is built from references to the adapter and the localization, so both are
// declared before it. Members are constructed in this order and destroyed in reverse.
struct Reminders : testing::Test {
    // What the game receives for one request made at `now`.
    std::vector<NotificationData> Request(const Core::DateTime& now) {
        // The clock is set before the request because the reminder times are worked out from it.
        SetNow(now);
        std::vector<NotificationData> received;
        int answers = 0;
        _adapter.RequestNotifications([&](const std::vector<NotificationData>& items) {
            received = items;
            ++answers;
        });
        // The answer must arrive exactly once and before the request returns, as the callback
        // writes to locals of this function.
        EXPECT_EQ(answers, 1);
        return received;
    }

    DailyChallengeNotificationAdapter _adapter;
    Localization::NoLocalization _localization;
    DailyChallengeNotificationController _controller{_adapter, _localization};
};

// The cases sit on the edges of the allowed hours: 10:00 is inside and 22:00 is outside. A time
// outside becomes 18:58 but keeps its seconds, so 9:30:12 gives 18:58:12.
TEST_F(Reminders, OneOnEachOfTheNextSevenDaysWithinTheAllowedHours) {
    struct Case {
        const char* name;
        Core::DateTime now;
        int hour;
        int minute;
        int second;
    };
    const Case cases[] = {
        {"before 10:00 moves to 18:58", Date(2024, 3, 10, 9, 30, 12), 18, 58, 12},
        {"21:59 stays", Date(2024, 3, 10, 21, 59), 21, 59, 0},
        {"22:00 moves to 18:58", Date(2024, 3, 10, 22, 0), 18, 58, 0},
        {"10:00 stays", Date(2024, 3, 10, 10, 0, 5), 10, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<NotificationData> reminders = Request(c.now);
        ASSERT_EQ(reminders.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            // Counting starts with the day after the request, so index 0 is tomorrow and index 6
            // is seven days ahead.
            const Core::DateTime expected = c.now.Date().AddDays(i + 1) + Core::TimeSpan::FromHours(c.hour) +
                                            Core::TimeSpan::FromMinutes(c.minute) +
                                            Core::TimeSpan::FromSeconds(c.second);
            EXPECT_EQ(reminders[static_cast<std::size_t>(i)].TimeToShow, expected) << i;
            EXPECT_EQ(reminders[static_cast<std::size_t>(i)].LargeIcon, "dcnot3");
        }
        // With this localization the texts come out as their keys.
        EXPECT_EQ(reminders[0].Title, "dc_notification_title");
        EXPECT_EQ(reminders[0].Body, "dc_notification_body");
    }
}

// The request falls on the last day of December and all seven reminders in January, so an icon
// taken from the request's month would end in 12. As 23:30 is outside the allowed hours, the first
// one shows at 18:58.
TEST_F(Reminders, TheIconNamesTheReminderMonth) {
    const std::vector<NotificationData> reminders = Request(Date(2024, 12, 31, 23, 30));
    ASSERT_EQ(reminders.size(), 7u);
    EXPECT_EQ(reminders[0].TimeToShow, Date(2025, 1, 1, 18, 58));
    for (const NotificationData& reminder : reminders) {
        EXPECT_EQ(reminder.LargeIcon, "dcnot1");
    }
}

TEST_F(Reminders, IdsAreTheSameOnEveryRequest) {
    const std::vector<NotificationData> first = Request(Date(2024, 3, 10, 9, 0));
    const std::vector<NotificationData> second = Request(Date(2024, 3, 10, 9, 1));
    ASSERT_EQ(first.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        // The id is a hash of the title key followed by the reminder's index, such as
        // "dc_notification_title0", cast to 32 bits. The time of the request plays no part in it.
        const auto expected =
            static_cast<std::int32_t>(CVR::HashValue::Hash("dc_notification_title" + std::to_string(i)));
        EXPECT_EQ(first[i].Id, expected);
        EXPECT_EQ(second[i].Id, expected);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
