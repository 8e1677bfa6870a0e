/*
 * Runs the Android scheduler against a recording device and then reads reminder settings from real
 * files. The device, the saved data and the texts belong to the fixture and not to a scheduler, so
 * two schedulers made from one fixture behave like two runs of the app on the same phone. The
 * settings tests borrow PlannerFixture for its fixed zone and clock, because the reminder dates
 * are counted from the current time.
 */
#include "NotificationsFixture.h"
#include "app/notifications/LocalNotificationsSettings.h"
#include "app/notifications/NotificationScheduler.h"
#include "core/json/JsonForm.h"
#include "fakes/FakeFolderDataProvider.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/FakeVaneUtils.h"
#include "fakes/RecordingAnalytics.h"
#include "platform/api/ILocalNotifications.h"
#include "support/TempFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace Corvane::Tallyrun::Notifications::Testing {
namespace {

// The device's notifications as a test sees them: ids given in order, or
// the ids the test lines up.
class FakeDeviceNotifications final : public Platform::ILocalNotifications {
public:
    // Keyed by the channel's Id, the same text that Post receives as its channel.
    std::map<std::string, Platform::NotificationChannelSpec> ChannelsById;
    std::vector<std::pair<std::string, Platform::LocalNotification>> Posted;
    // Used up from the front. Once it is empty, an id is simply the number of posts so far.
    std::vector<std::int32_t> NextIds;
    std::vector<std::int32_t> Cancelled;
    int CancelAlls = 0;
    std::optional<std::string> Launch;

    std::optional<Platform::NotificationChannelSpec> FindChannel(const std::string& id) override {
        const auto found = ChannelsById.find(id);
        return found == ChannelsById.end() ? std::nullopt : std::optional(found->second);
    }
    // Overwrites an entry with the same id, so a repeated registration would be visible to the
    // test.
    void RegisterChannel(const Platform::NotificationChannelSpec& channel) override {
        ChannelsById[channel.Id] = channel;
    }
    std::optional<std::int32_t> Post(const Platform::LocalNotification& n,
                                     const std::string& channel) override {
        // Recorded before the id is chosen, so the first post without a lined-up id gets 1 and not
        // 0.
        Posted.emplace_back(channel, n);
        if (NextIds.empty()) {
            return static_cast<std::int32_t>(Posted.size());
        }
        const std::int32_t id = NextIds.front();
        NextIds.erase(NextIds.begin());
        return id;
    }
    // Kept apart from CancelAll so that a test can tell single cancellations from the sweeping
    // one. Neither removes anything from Posted.
    void Cancel(std::int32_t id) override { Cancelled.push_back(id); }
    void CancelAll() override { ++CancelAlls; }
    std::optional<std::string> LaunchIntent() override { return Launch; }
};

struct SchedulerFixture {
    // The texts differ from their keys, so a key posted without being looked up would be noticed.
    SchedulerFixture() {
        localization->SetText("title", "Your board is waiting");
        localization->SetText("body", "A few pairs are left.");
        localization->SetText("channel", "Daily reminders");
        localization->SetText("channel_desc", "A reminder");
    }
    // Each call gives a new scheduler over the same four collaborators; what one leaves in the
    // data or on the device is there for the next.
    NotificationSchedulerAndroid Make() {
        return NotificationSchedulerAndroid(localization, data, utils, device);
    }

    // Declared before data, which is built from its path. Reverse destruction then removes the
    // folder only after the fixture has let go of data.
    Tests::TempDirectory folder;
    std::shared_ptr<Fakes::FakeLocalizationController> localization =
        std::make_shared<Fakes::FakeLocalizationController>();
    std::shared_ptr<Fakes::FakeFolderDataProvider> data =
        std::make_shared<Fakes::FakeFolderDataProvider>(folder.Path());
    std::shared_ptr<Fakes::FakeVaneUtils> utils = std::make_shared<Fakes::FakeVaneUtils>();
    std::shared_ptr<FakeDeviceNotifications> device = std::make_shared<FakeDeviceNotifications>();
};

// This fixture sets neither zone nor clock, so the tests that use this reminder check its texts,
// channel and ids but not its time.
NotificationData Reminder(bool localize, std::string title = "title", std::string body = "body") {
    return NotificationData(At(19, 0), std::move(title), std::move(body), NotificationChannel::Daily,
                            localize, NotificationPriority::Local, "intent");
}

TEST(NotificationScheduler, ChannelIdsAreTheMembersNamesElseTheirDigits) {
    EXPECT_EQ(ToId(NotificationChannel::Daily), "Daily");
    EXPECT_EQ(ToId(NotificationChannel::DailyChallenges), "DailyChallenges");
    EXPECT_EQ(ToId(NotificationChannel::EventsCore), "EventsCore");
    // A value outside the named members still gives a usable id, made of its decimal digits.
    EXPECT_EQ(ToId(static_cast<NotificationChannel>(99)), "99");
}

TEST(NotificationScheduler, AChannelIsRegisteredOnceAndAnExistingOneIsLeftAsItIs) {
    SchedulerFixture f;
    auto scheduler = f.Make();
    scheduler.CreateChannel({NotificationChannel::Daily, "channel", "channel_desc", Importance::High});
    ASSERT_EQ(f.device->ChannelsById.count("Daily"), 1u);
    EXPECT_EQ(f.device->ChannelsById["Daily"].Name, "Daily reminders");
    EXPECT_EQ(f.device->ChannelsById["Daily"].Importance, Platform::NotificationImportance::High);
    EXPECT_TRUE(f.device->ChannelsById["Daily"].ShowBadge);
    // Both the text and the importance change before the second call, so an update of either field
    // would show below.
    f.localization->SetText("channel", "Another name");
    scheduler.CreateChannel({NotificationChannel::Daily, "channel", "channel_desc", Importance::Low});
    EXPECT_EQ(f.device->ChannelsById["Daily"].Name, "Daily reminders")
        << "an existing channel is never updated";
    EXPECT_EQ(f.device->ChannelsById["Daily"].Importance, Platform::NotificationImportance::High);
}

TEST(NotificationScheduler, PostsLocalisedTextsOnlyWhenAskedAndWithTheIconAndIntent) {
    SchedulerFixture f;
    auto scheduler = f.Make();
    scheduler.Schedule(Reminder(true), false);
    // These texts are not known keys. Had they been looked up, this reminder would have been
    // withheld and only one post would remain.
    scheduler.Schedule(Reminder(false, "A finished title", "A finished body"), false);
    ASSERT_EQ(f.device->Posted.size(), 2u);
    EXPECT_EQ(f.device->Posted[0].first, "Daily");
    EXPECT_EQ(f.device->Posted[0].second.Title, "Your board is waiting");
    EXPECT_EQ(f.device->Posted[0].second.Body, "A few pairs are left.");
    EXPECT_EQ(f.device->Posted[0].second.SmallIcon, "default_icon");
    EXPECT_EQ(f.device->Posted[0].second.Intent, "intent");
    EXPECT_EQ(f.device->Posted[1].second.Title, "A finished title");
}

TEST(NotificationScheduler, AKeyWithoutTextIsNotPostedAndIsReportedOnce) {
    // Created first, so that it is already recording when the scheduler reports, and destroyed
    // last.
    Fakes::ScopedRecordingAnalytics analytics;
    SchedulerFixture f;
    auto scheduler = f.Make();
    // The title has a text and only the body lacks one; a single missing text is enough to hold
    // back the whole notification.
    scheduler.Schedule(Reminder(true, "title", "no_such_key"), false);
    EXPECT_TRUE(f.device->Posted.empty());
    const auto reports = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    // The report names the missing key itself, not the reminder's title.
    EXPECT_EQ(reports[0].Param("object"), "no_such_key");
}

TEST(NotificationScheduler, IdsAreKeptOnceSavedAtTheEndAndCancelledByTheNextRunsFirstClear) {
    SchedulerFixture f;
    {
        // The block ends the first scheduler before the second is made, so the ids cancelled later
        // can only have come through the saved data.
        auto scheduler = f.Make();
        scheduler.Clear();
        EXPECT_TRUE(f.device->Cancelled.empty()) << "nothing saved yet";
        // The sweeping cancellation does not depend on saved ids, so a first run with an empty
        // list still cleans the device.
        EXPECT_EQ(f.device->CancelAlls, 1) << "all are cancelled anyway";
        // The device gives out 3 twice. The saved list must hold it once, in order of first
        // appearance: 3, 7.
        f.device->NextIds = {3, 7, 3};
        scheduler.Schedule(Reminder(false), false);
        scheduler.Schedule(Reminder(false), false);
        scheduler.Schedule(Reminder(false), false);
        scheduler.FinishScheduling();
        // The extra parentheses around the expected vector are needed because the preprocessor
        // would otherwise split the macro's arguments at the comma inside the braces.
        EXPECT_EQ(f.data->GetValue<std::vector<std::int32_t>>("NotificationIds", {}),
                  (std::vector<std::int32_t>{3, 7}));
    }
    auto nextRun = f.Make();
    nextRun.Clear();
    // The new scheduler has posted nothing itself, so these are the ids read back from the first
    // run.
    EXPECT_EQ(f.device->Cancelled, (std::vector<std::int32_t>{3, 7}));
    EXPECT_EQ(f.device->CancelAlls, 2);
    // Clearing reads the list without emptying it; only the device side is cancelled.
    EXPECT_EQ(f.data->GetValue<std::vector<std::int32_t>>("NotificationIds", {}),
              (std::vector<std::int32_t>{3, 7}))
        << "the saved list stays";
}

TEST(NotificationScheduler, ThePermissionsAnswerReachesTheScheduledSideOnceAndTheLaunchIntentIsTheDevices) {
    SchedulerFixture f;
    auto scheduler = f.Make();
    std::vector<bool> answers;
    // The subscription is held in a variable so that it lasts for the whole test; the handler
    // writes to a local by reference.
    auto sub = scheduler.AccessResponse().Subscribe([&](bool allowed) { answers.push_back(allowed); });
    scheduler.RequestAccess();
    // The system's answer is sent twice with different values. Only true may arrive, which shows
    // that the first answer also ends the scheduler's own listening.
    f.utils->RequestForNotificationsResult().Invoke(true);
    f.utils->RequestForNotificationsResult().Invoke(false);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "unsubscribed after the first answer";
    // The device has no launch intent yet, and that absence is passed on as an empty string.
    EXPECT_EQ(scheduler.UpdateLaunchNotification(), "");
    f.device->Launch = "events_core:101:7";
    EXPECT_EQ(scheduler.UpdateLaunchNotification(), "events_core:101:7");
}

TEST(NotificationScheduler, TheMockGrantsAtOnce) {
    NotificationSchedulerMock mock;
    bool granted = false;
    // Subscribed before the request because the mock answers within the call; a later subscriber
    // would miss it.
    auto sub = mock.AccessResponse().Subscribe([&](bool allowed) { granted = allowed; });
    mock.RequestAccess();
    EXPECT_TRUE(granted);
    EXPECT_EQ(mock.UpdateLaunchNotification(), "");
}

// The shipped settings and damaged ones.
TEST(ReminderSettings, TheShippedFileHasTheTwoChannelsAndThreeRemindersEachWithTwoVariants) {
    // Needed only for its side effect: now is 12:00 local on the 10th at +01:00.
    PlannerFixture clock;
    const auto provider = LocalNotificationsProviderScriptable::Read(
        std::filesystem::path(TALLYRUN_ASSETS) / "settings" / "local_notifications.json",
        [](std::int32_t) { return 0; });
    ASSERT_EQ(provider->GetChannels().size(), 2u);
    EXPECT_EQ(provider->GetChannels()[0].channel, NotificationChannel::Daily);
    EXPECT_EQ(provider->GetChannels()[1].channel, NotificationChannel::DailyChallenges);
    ASSERT_EQ(provider->notifications.size(), 3u);
    const auto items = provider->GetNotifications();
    ASSERT_EQ(items.size(), 3u);
    // The three reminders fall one, three and seven days after now. Noon lies outside the silent
    // hours, so the times are not moved.
    EXPECT_EQ(items[0].dateTime, At(12, 0, 11));
    EXPECT_EQ(items[1].dateTime, At(12, 0, 13));
    EXPECT_EQ(items[2].dateTime, At(12, 0, 17));
    for (const auto& regulator : provider->notifications) {
        EXPECT_EQ(regulator->contentVariants.size(), 2u);
    }
}

TEST(ReminderSettings, ADamagedFileOrEntryIsReportedAndSkipped) {
    // Channels and Items count what survives the reading, and Reports the handled exceptions sent
    // to analytics.
    struct Case {
        const char* Name;
        const char* Text;
        std::size_t Channels;
        std::size_t Items;
        std::size_t Reports;
    };
    // The unknown channel name gives two reports because it occurs twice, once in the channel list
    // and once in the reminder. In the last case the number of days and the title key have the
    // wrong type, yet the reminder is kept with defaults and nothing is reported.
    const Case cases[] = {
        {"not JSON", "{ not json", 0, 0, 1},
        {"an unknown channel name", R"({"channels":[{"channel":"Weekly","title":"t","desc":"d"}],
            "notifications":[{"daysAfterClose":1,"channel":"Weekly","contentVariants":[{"titleKey":"a","descriptionKey":"b"}]}]})",
         0, 0, 2},
        {"a reminder without variants",
         R"({"notifications":[{"daysAfterClose":1,"channel":"Daily","contentVariants":[]}]})", 0, 0, 1},
        {"fields of the wrong kind read as their defaults",
         R"({"notifications":[{"daysAfterClose":"one","channel":"Daily",
            "contentVariants":[{"titleKey":1}]}]})",
         0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new recorder for each case, so the reports of one are not counted in the next.
        Fakes::ScopedRecordingAnalytics analytics;
        PlannerFixture clock;
        Tests::TempDirectory dir;
        const auto file = dir.Path() / "local_notifications.json";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read below.
        std::ofstream(file) << c.Text;
        const auto provider =
            LocalNotificationsProviderScriptable::Read(file, [](std::int32_t) { return 0; });
        EXPECT_EQ(provider->GetChannels().size(), c.Channels);
        EXPECT_EQ(provider->GetNotifications().size(), c.Items);
        EXPECT_EQ(analytics->EventsNamed("game_handled_exception").size(), c.Reports);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Notifications::Testing
