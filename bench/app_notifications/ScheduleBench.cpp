// The background plan's Schedule(): every item of a group is compared with
// the items planned by the earlier groups, so the cost grows with their
// product. Items are spread over three groups (events, daily challenge, the
// game's own), a third each, half an hour apart so most survive.

#include "app/notifications/LocalNotificationsPlanner.h"
#include "app/notifications/NotificationsAdapters.h"
#include "core/runtime/DateTime.h"
#include "platform/api/IVaneAppController.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Corvane;
using namespace Corvane::Tallyrun::Notifications;

namespace {

class CountingScheduler final : public INotificationsScheduler {
public:
    std::size_t Scheduled = 0;
    void RequestAccess() override { _access.Invoke(true); }
    void CreateChannel(const NotificationChannelData&) override {}
    void Clear() override {}
    void Schedule(const NotificationData&, bool) override { ++Scheduled; }
    void FinishScheduling() override {}
    Base::Event<bool>& AccessResponse() override { return _access; }
    std::string UpdateLaunchNotification() override { return {}; }

private:
    Base::Event<bool> _access;
};

class Items final : public ILocalNotificationsProvider {
public:
    explicit Items(int count) {
        const std::int32_t groups[] = {NotificationPriority::EventsCore, NotificationPriority::Dc,
                                       NotificationPriority::Local};
        const Core::DateTime start(2027, 3, 10, 10, 0, 0, Core::DateTimeKind::Utc);
        for (int i = 0; i < count; ++i) {
            _items.push_back(NotificationData(start.AddMinutes(30.0 * i + 7 * (i % 3)), "title", "body",
                                              NotificationChannel::Daily, false, groups[i % 3]));
        }
    }
    std::vector<NotificationChannelData> GetChannels() const override { return {}; }
    std::vector<NotificationData> GetNotifications() const override { return _items; }

private:
    std::vector<NotificationData> _items;
};

// The app's states as the device sends them.
class App final : public Platform::IVaneAppController {
public:
    Base::Event<Platform::VaneSessionState>& SessionStateChanged() override { return _session; }
    Base::Event<Platform::VaneAppState>& AppStateChanged() override { return _app; }
    Base::Event<bool>& GamehostFocusChanged() override { return _focus; }
    std::int32_t SessionNumber() override { return 1; }
    std::int32_t SessionNs() override { return 1; }
    std::string Caid() override { return {}; }
    std::string InstallationId() override { return {}; }
    std::string AdvertisingId() override { return {}; }
    Core::DateTime InstallDate() const override { return {}; }
    std::string Cuid() override { return {}; }
    void SetCuid(const std::string&) override {}
    Base::Event<bool>& ConsentAccepted() override { return _focus; }
    Base::Event<>& ConsentShown() override { return _none; }
    Base::Event<std::string>& CuidUpdated() override { return _text; }
    Base::Event<>& ContactSupport() override { return _none; }
    Base::Event<Platform::RemoveUserDataCallback>& RemoveUserData() override { return _remove; }
    bool IsConsentAccepted() override { return true; }
    void ShowPrivacyRights() override {}
    void ShowPrivacyPreferences() override {}
    Platform::VaneRegion GetRegion() override { return Platform::VaneRegion::Other; }
    void ShowPrivacyPolicy() override {}
    void ShowTerms() override {}
    void SendEventWithConsentParams(const std::string&) override {}
    void AppSettingsPressed() override {}
    void AppSettingsAboutPressed() override {}
    Platform::VaneTrackingStatus GetTrackingStatus() override { return Platform::VaneTrackingStatus::authorized; }
    bool IsInitialized() const override { return true; }
    Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override {}

private:
    Base::Event<Platform::VaneSessionState> _session;
    Base::Event<Platform::VaneAppState> _app;
    Base::Event<bool> _focus;
    Base::Event<> _none;
    Base::Event<std::string> _text;
    Base::Event<Platform::RemoveUserDataCallback> _remove;
    Core::CInitializedEvent _initialized;
};

void BM_ScheduleAtBackground(benchmark::State& state) {
    App app;
    auto scheduler = std::make_shared<CountingScheduler>();
    auto items = std::make_shared<Items>(static_cast<int>(state.range(0)));
    LocalNotificationsPlanner planner(app, scheduler, items,
                                      std::make_shared<CompositeNotificationsAdapter>(
                                          std::vector<std::shared_ptr<INotificationsAdapter>>{
                                              std::make_shared<LocalNotificationsAdapter>(items)}));
    planner.RequestAccess();
    for (auto _ : state) {
        app.AppStateChanged().Invoke(Platform::VaneAppState::background);
    }
    state.counters["planned"] = static_cast<double>(scheduler->Scheduled) / static_cast<double>(state.iterations());
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_ScheduleAtBackground)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();
