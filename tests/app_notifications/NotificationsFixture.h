#pragma once

#include "app/notifications/INotificationsAdapter.h"
#include "app/notifications/LocalNotificationsPlanner.h"
#include "app/notifications/NotificationsAdapters.h"
#include "core/runtime/CTime.h"
#include "core/runtime/LocalTimeZone.h"
#include "daily_challenge/api/DailyChallengeNotificationAdapter.h"
#include "fakes/FakeEventsPublicApi.h"
#include "fakes/FakeVaneAppController.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Notifications::Testing {

// A local time on 2027-03-10 in the fixture's zone (+01:00).
inline Core::DateTime At(int hour, int minute, int day = 10) {
    // The Local kind makes a later ToUniversalTime subtract the zone's offset: At(12, 0) becomes
    // 11:00 UTC at +01:00.
    return Core::DateTime(2027, 3, day, hour, minute, 0, Core::DateTimeKind::Local);
}

// An event date as the events write it: the local wall-clock reading
// counted in seconds since 1970 as if it were UTC.
inline std::uint32_t UnixSeconds(const Core::DateTime& local) {
    // The ticks are taken raw, with no zone conversion, so At(19, 0) yields the count for 19:00
    // UTC whatever the offset is. The division drops fractions of a second.
    return static_cast<std::uint32_t>((local.Ticks() - Core::DateTime::UnixEpochTicks) /
                                      Core::TimeSpan::TicksPerSecond);
}

// Records what the planner asks of the device side.
class RecordingScheduler final : public INotificationsScheduler {
public:
    // Grows in call order and is not emptied by Clear, which only counts. A test that plans twice
    // has to empty it between the plans.
    std::vector<NotificationData> Scheduled;
    std::vector<NotificationChannelData> Channels;
    int Clears = 0;
    int Finished = 0;
    int AccessRequests = 0;
    std::string Launch;

    // Gives no answer of its own; the permission stays open until the test calls Answer.
    void RequestAccess() override { ++AccessRequests; }
    void CreateChannel(const NotificationChannelData& channel) override { Channels.push_back(channel); }
    void Clear() override { ++Clears; }
    void Schedule(const NotificationData& data, bool) override { Scheduled.push_back(data); }
    void FinishScheduling() override { ++Finished; }
    Base::Event<bool>& AccessResponse() override { return _access; }
    std::string UpdateLaunchNotification() override { return Launch; }

    // Invokes synchronously, so the effects of the answer are visible as soon as this returns.
    void Answer(bool allowed) { _access.Invoke(allowed); }

private:
    Base::Event<bool> _access;
};

class FixedProvider final : public ILocalNotificationsProvider {
public:
    // Both lists are copied out at each call, so items added after the planner was made still
    // count in the next plan.
    std::vector<NotificationChannelData> ChannelList;
    std::vector<NotificationData> Items;
    std::vector<NotificationChannelData> GetChannels() const override { return ChannelList; }
    std::vector<NotificationData> GetNotifications() const override { return Items; }
};

// The planner over the three real adapters: the game's reminders from a
// fixed provider, the daily challenge's answered by a stand-in module (or
// not, while `dcAnswers` is off) and the events' from the fake framework.
struct PlannerFixture {
    PlannerFixture() {
        // The zone comes before the clock because the conversion below depends on it: 12:00 local
        // is stored as 11:00 UTC.
        Core::LocalTimeZone::SetFixedOffset(Core::TimeSpan::FromHours(1));
        Core::CTime::SetUtcNow(At(12, 0).ToUniversalTime());
        // The handler captures this. That stays valid because the declared destructor and the
        // unique_ptr member leave the fixture neither movable nor copyable.
        dcModule = dailyChallenge->NotificationsRequest().Subscribe([this] {
            if (dcAnswers) {
                // Answers inside the request itself, so a plan need not wait for this source once
                // Background has returned.
                dailyChallenge->AddNotifications(dcItems);
            }
        });
        // The adapters are listed as local, daily, events, which is not the order in which the
        // plan ranks their groups.
        planner = std::make_unique<LocalNotificationsPlanner>(
            app, scheduler, provider,
            std::make_shared<CompositeNotificationsAdapter>(
                std::vector<std::shared_ptr<INotificationsAdapter>>{
                    std::make_shared<LocalNotificationsAdapter>(provider),
                    std::make_shared<DcNotificationsAdapter>(dailyChallenge),
                    std::make_shared<EventsCoreNotificationAdapter>([this] { return events; })}));
    }
    // The offset is process-wide, so it is taken back here to keep +01:00 from reaching later
    // tests.
    ~PlannerFixture() { Core::LocalTimeZone::SetFixedOffset(std::nullopt); }

    void Allow(bool allowed = true) {
        planner->RequestAccess();
        scheduler->Answer(allowed);
    }
    void Background() { app.AppStateChanged().Invoke(Platform::VaneAppState::background); }
    void Foreground() { app.AppStateChanged().Invoke(Platform::VaneAppState::foreground); }
    void AddDaily(const Core::DateTime& local, std::string title = "daily") {
        dcItems.push_back({0, std::move(title), "body", "dcnot3", local});
    }
    void AddEvent(const Core::DateTime& local, std::string title = "event") {
        // An empty optional means the events gave no answer, which differs from an answer with an
        // empty list. The list is therefore created only with the first reminder.
        if (!events->Reminders) {
            events->Reminders.emplace();
        }
        events->Reminders->push_back({.TimeUnixSec = UnixSeconds(local),
                                      .Title = std::move(title),
                                      .Text = "text",
                                      .Intent = "events_core:101:7"});
    }
    std::vector<std::string> ScheduledTitles() const {
        std::vector<std::string> titles;
        for (const NotificationData& item : scheduler->Scheduled) {
            titles.push_back(item.titleKey);
        }
        return titles;
    }

    // Members are destroyed in reverse order, so the planner goes first, while the objects it was
    // given still exist.
    Fakes::FakeVaneAppController app;
    std::shared_ptr<RecordingScheduler> scheduler = std::make_shared<RecordingScheduler>();
    std::shared_ptr<FixedProvider> provider = std::make_shared<FixedProvider>();
    std::shared_ptr<DailyChallenge::DailyChallengeNotificationAdapter> dailyChallenge =
        std::make_shared<DailyChallenge::DailyChallengeNotificationAdapter>();
    std::vector<DailyChallenge::NotificationData> dcItems;
    bool dcAnswers = true;
    // Assigning an empty subscription here removes the module altogether, whereas dcAnswers =
    // false keeps one that stays quiet.
    Base::Subscription dcModule;
    std::shared_ptr<Fakes::FakeEventsPublicApi> events = std::make_shared<Fakes::FakeEventsPublicApi>();
    std::unique_ptr<LocalNotificationsPlanner> planner;
};

} // namespace Corvane::Tallyrun::Notifications::Testing
