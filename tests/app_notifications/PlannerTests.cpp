#include "NotificationsFixture.h"
#include "app/notifications/LocalNotificationsSettings.h"
#include "base/Exceptions.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Notifications::Testing {
namespace {

// The precedence rules of one background plan, over the real adapters.
TEST(NotificationPlan, KeepsOneReminderPerTenMinutesAcrossGroupsInGroupOrder) {
    // Arrange runs after the permission is granted and before the background change, so it only
    // has to fill the sources. Planned lists the titles in scheduling order.
    struct Case {
        const char* Name;
        std::function<void(PlannerFixture&)> Arrange;
        std::vector<std::string> Planned;
    };
    const Case cases[] = {
        {"daily ten minutes after an event: dropped",
         [](PlannerFixture& f) {
             // A gap of exactly ten minutes still counts as too close, and the event wins because
             // its group is planned first.
             f.AddEvent(At(19, 0));
             f.AddDaily(At(19, 10));
         },
         {"event"}},
        {"eleven minutes after: both",
         [](PlannerFixture& f) {
             // One minute more than the case above, which pins the limit between ten and eleven
             // minutes.
             f.AddEvent(At(19, 0));
             f.AddDaily(At(19, 11));
         },
         {"event", "daily"}},
        {"two events one minute apart: one group, both",
         [](PlannerFixture& f) {
             // The spacing applies between groups only; reminders of the same group may stand as
             // close as they like.
             f.AddEvent(At(19, 0), "first");
             f.AddEvent(At(19, 1), "second");
         },
         {"first", "second"}},
        {"an event at 18:00 UTC and a daily one at 19:05 local (+01:00) are five minutes apart",
         [](PlannerFixture& f) {
             // 18:00 UTC is 19:00 local, five minutes before the daily one. Comparing the bare
             // readings 18:00 and 19:05 would give 65 minutes and wrongly keep both.
             f.AddEvent(Core::DateTime(2027, 3, 10, 18, 0, 0, Core::DateTimeKind::Utc).ToLocalTime());
             f.AddDaily(At(19, 5));
         },
         {"event"}},
        {"an unspecified item is neither planned nor counted",
         [](PlannerFixture& f) {
             // At 19:00 this item would block the daily one at 19:05 if it took part in the
             // spacing. The daily one survives, so the item has to be left out before gaps are
             // measured.
             f.provider->Items.push_back(NotificationData(At(19, 0), "nowhere", "body",
                                                          NotificationChannel::Unspecified, false,
                                                          NotificationPriority::EventsCore));
             f.AddDaily(At(19, 5));
         },
         {"daily"}},
        {"groups go events, daily challenge, the game's own",
         [](PlannerFixture& f) {
             // The days are chosen so that neither sorting by time (daily, local, event) nor the
             // order of adding (local, daily, event) gives the expected list. All gaps are far
             // above ten minutes, so nothing is dropped.
             f.provider->Items.push_back(NotificationData(At(9, 0, 12), "local", "body",
                                                          NotificationChannel::Daily, false,
                                                          NotificationPriority::Local));
             f.AddDaily(At(19, 0, 11));
             f.AddEvent(At(19, 0, 13));
         },
         {"event", "daily", "local"}},
        {"a local reminder against a planned daily one",
         [](PlannerFixture& f) {
             // 18:58 to 19:08 is exactly ten minutes, so the lowest group is also measured against
             // what the daily challenge has already placed.
             f.AddDaily(At(18, 58, 11));
             f.provider->Items.push_back(NotificationData(At(19, 8, 11), "local", "body",
                                                          NotificationChannel::Daily, false,
                                                          NotificationPriority::Local));
         },
         {"daily"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new fixture for each case keeps items and counters from adding up across cases.
        PlannerFixture f;
        f.Allow();
        c.Arrange(f);
        f.Background();
        EXPECT_EQ(f.ScheduledTitles(), c.Planned);
        // One background change closes the schedule exactly once, however many groups contributed.
        EXPECT_EQ(f.scheduler->Finished, 1);
    }
}

TEST(NotificationPlan, AnEventReminderKeepsItsChannelIntentAndUtcTime) {
    PlannerFixture f;
    f.Allow();
    f.AddEvent(At(19, 0));
    f.Background();
    ASSERT_EQ(f.scheduler->Scheduled.size(), 1u);
    const NotificationData& item = f.scheduler->Scheduled[0];
    EXPECT_EQ(item.channel, NotificationChannel::EventsCore);
    EXPECT_EQ(item.priority, NotificationPriority::EventsCore);
    EXPECT_EQ(item.intentData, "events_core:101:7");
    // Event texts arrive finished, so they must not be looked up as localisation keys.
    EXPECT_FALSE(item.requireLocalization);
    EXPECT_EQ(item.dateTime.Kind(), Core::DateTimeKind::Utc);
    // 19:00 at +01:00 is 18:00 UTC.
    EXPECT_EQ(item.dateTime.Hour(), 18);
}

TEST(NotificationPlan, AnEventsWallClockReadingIsPostedAsItsUtcInstant) {
    PlannerFixture f;
    // Replaces the fixture's +01:00 after the clock was set. The stored instant stays 11:00 UTC,
    // which now reads 13:00 local on the 10th, so the reminder on the 11th is still ahead.
    Core::LocalTimeZone::SetFixedOffset(Core::TimeSpan::FromHours(2));
    f.Allow();
    f.AddEvent(At(12, 0, 11)); // reads 12:00 on the 11th
    f.Background();
    ASSERT_EQ(f.scheduler->Scheduled.size(), 1u);
    const Core::DateTime when = f.scheduler->Scheduled[0].dateTime;
    EXPECT_EQ(when.Kind(), Core::DateTimeKind::Utc);
    EXPECT_EQ(when.Day(), 11);
    // 12:00 at +02:00 is 10:00 UTC. Taking the written seconds as true UTC would leave 12 here.
    EXPECT_EQ(when.Hour(), 10);
}

// The app's states and the permission, as the device sends them.
TEST(NotificationPlan, FollowsTheAppsStatesAndThePermission) {
    {
        SCOPED_TRACE("denied: every change cancels, nothing is planned, no channel is made");
        PlannerFixture f;
        f.provider->ChannelList.push_back({NotificationChannel::Daily, "t", "d", Importance::Default});
        f.AddDaily(At(19, 0));
        f.Allow(false);
        // Taken after the denial, so cancellations made up to this point are not counted. The two
        // changes below must then add one each.
        const int clears = f.scheduler->Clears;
        f.Background();
        f.Foreground();
        EXPECT_EQ(f.scheduler->Clears, clears + 2);
        EXPECT_TRUE(f.scheduler->Scheduled.empty());
        // Under a denial the plan is not even closed as an empty one.
        EXPECT_EQ(f.scheduler->Finished, 0);
        EXPECT_TRUE(f.scheduler->Channels.empty());
    }
    {
        SCOPED_TRACE("granted: the named channels are made, the unspecified one is not");
        PlannerFixture f;
        f.provider->ChannelList = {{NotificationChannel::Daily, "t", "d", Importance::Default},
                                   {NotificationChannel::Unspecified, "u", "u", Importance::Low}};
        EXPECT_TRUE(f.scheduler->Channels.empty()) << "not before the answer";
        f.Allow();
        ASSERT_EQ(f.scheduler->Channels.size(), 1u);
        EXPECT_EQ(f.scheduler->Channels[0].channel, NotificationChannel::Daily);
    }
    {
        SCOPED_TRACE("made: cancels what an earlier run left; foreground cancels");
        PlannerFixture f;
        // The single cancellation comes from building the planner, before any permission or app
        // state is sent.
        EXPECT_EQ(f.scheduler->Clears, 1);
        f.Foreground();
        EXPECT_EQ(f.scheduler->Clears, 2);
        EXPECT_TRUE(f.scheduler->Scheduled.empty());
    }
}

// Two things happen on a session start: posted reminders are cancelled, and a launch intent, if
// there is one, goes to the events. The states are sent in turn to show which of them count.
TEST(NotificationPlan, ASessionStartCancelsAndRoutesTheLaunchIntentOnlyWhenThereIsOne) {
    PlannerFixture f;
    const int clears = f.scheduler->Clears;
    // The launch text is still empty, so this start cancels but has nothing to route.
    f.app.SessionStateChanged().Invoke(Platform::VaneSessionState::started);
    EXPECT_TRUE(f.events->OpenedFromNotifications.empty()) << "no intent: nothing routed";
    f.scheduler->Launch = "events_core:101:7";
    f.app.SessionStateChanged().Invoke(Platform::VaneSessionState::merged);
    // The launch text is still set during these two states, so a wrong reaction to either would
    // show as a second routed intent or an extra cancellation.
    f.app.SessionStateChanged().Invoke(Platform::VaneSessionState::may_stop);
    f.app.SessionStateChanged().Invoke(Platform::VaneSessionState::stopped);
    EXPECT_EQ(f.scheduler->Clears, clears + 2) << "started and merged only";
    EXPECT_EQ(f.events->OpenedFromNotifications, std::vector<std::string>{"events_core:101:7"});
    // The recorder returns the same text at each call, so asking directly routes it a second time.
    f.planner->UpdateLaunchNotification();
    EXPECT_EQ(f.events->OpenedFromNotifications.size(), 2u) << "the menu's start asks again";
}

TEST(NotificationPlan, AnEventsAnswerOfNoneKeepsThePreviousReminders) {
    PlannerFixture f;
    f.Allow();
    f.AddEvent(At(19, 0));
    f.Background();
    // Leaves the events without an answer, not with an empty list. The plan must then fall back on
    // the reminders from the first one.
    f.events->Reminders.reset();
    // Without this the first plan's entry would still be there and the list would hold the title
    // twice.
    f.scheduler->Scheduled.clear();
    f.Background();
    EXPECT_EQ(f.ScheduledTitles(), std::vector<std::string>{"event"});
}

TEST(NotificationPlan, APlanWaitingForASourceIsDroppedByTheNextChange) {
    PlannerFixture f;
    f.Allow();
    // The module stays subscribed but gives no answer, so the plan is left open after the
    // background change.
    f.dcAnswers = false;
    f.AddEvent(At(19, 0));
    f.Background();
    EXPECT_TRUE(f.scheduler->Scheduled.empty()) << "the daily challenge has not answered";
    f.Foreground();
    // The answer carries no items, but the event at 19:00 is ready. If the old plan were still
    // alive, this call would complete it and schedule that event.
    f.dailyChallenge->AddNotifications({});
    EXPECT_TRUE(f.scheduler->Scheduled.empty()) << "an answer after the change plans nothing";
    EXPECT_EQ(f.scheduler->Finished, 0);
}

TEST(NotificationPlan, WithoutADailyChallengeModuleItsSourceAnswersAtOnceWithNone) {
    PlannerFixture f;
    // Ends the subscription, so nobody hears the request. The plan must complete without waiting,
    // unlike with a module that is present and quiet.
    f.dcModule = {};
    f.Allow();
    f.AddEvent(At(19, 0));
    f.Background();
    EXPECT_EQ(f.ScheduledTitles(), std::vector<std::string>{"event"});
}

// The cases sit on both sides of each limit: 10:00 is the first allowed minute and 22:00 the first
// silent one, with midnight inside the silent span.
TEST(RegulatorTimes, SilentHoursAndThePrimeTime) {
    struct Case {
        int Hour;
        int Minute;
        bool Silent;
    };
    for (const Case c :
         {Case{9, 59, true}, Case{10, 0, false}, Case{21, 59, false}, Case{22, 0, true}, Case{0, 0, true}}) {
        EXPECT_EQ(RegulatorNotificationScriptableBase::IsSilentTime(At(c.Hour, c.Minute)), c.Silent)
            << c.Hour << ":" << c.Minute;
    }
    // Only the time of day is replaced; the date stays, so 23:30 on the 10th gives 18:58 on the
    // 10th.
    EXPECT_EQ(RegulatorNotificationScriptableBase::GetPrimeTimeForDate(At(23, 30)), At(18, 58));
}

// The game's own reminder whose time falls at 23:30.
TEST(RegulatorTimes, ASilentTimeIsSkippedWhenAskedElseMovedToThePrimeTime) {
    PlannerFixture f;
    // Now is 23:30 on the 9th, so one day after close falls at 23:30 on the 10th, inside the
    // silent hours. The fixture serves only for its zone and clock here; its planner takes no
    // part.
    Core::CTime::SetUtcNow(At(23, 30, 9).ToUniversalTime());
    RegulatorNotificationScriptableDaily regulator;
    regulator.daysAfterClose = 1;
    regulator.channel = NotificationChannel::Daily;
    regulator.contentVariants = {{"title_a", "body_a"}, {"title_b", "body_b"}};
    // Picks the last variant: with two of them the index is 1, hence title_b below.
    regulator.random = [](std::int32_t count) { return count - 1; };
    regulator.skipIfSilentTime = true;
    EXPECT_FALSE(regulator.IsAvailable());
    regulator.skipIfSilentTime = false;
    ASSERT_TRUE(regulator.IsAvailable());
    const NotificationData item = regulator.Get();
    // The moved reminder stays on its own day, the 10th, although 18:58 is earlier than the 23:30
    // it came from.
    EXPECT_EQ(item.dateTime, At(18, 58, 10));
    EXPECT_EQ(item.titleKey, "title_b");
    EXPECT_TRUE(item.requireLocalization);
    EXPECT_EQ(item.priority, NotificationPriority::Local);
    // Skipping is still off at this point, so the empty list alone makes the reminder unavailable.
    regulator.contentVariants.clear();
    EXPECT_FALSE(regulator.IsAvailable()) << "no variant: nothing offered";
}

TEST(CompositeAdapter, RefusesANullSource) {
    // The refusal comes at construction, so a null source is found before any plan asks it for
    // items.
    EXPECT_THROW(CompositeNotificationsAdapter({nullptr}), Base::ArgumentNullException);
}

} // namespace
} // namespace Corvane::Tallyrun::Notifications::Testing
