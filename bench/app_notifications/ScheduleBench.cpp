// The background plan's Schedule(): every item of a group is compared with
// the items planned by the earlier groups, so the cost grows with their
// product. Items are spread over three groups (events, daily challenge, the
// game's own), a third each, half an hour apart so most survive.

#include "app/notifications/LocalNotificationsPlanner.h"
#include "app/notifications/NotificationsAdapters.h"
#include "core/runtime/DateTime.h"
#include "platform/api/NoVaneApp.h"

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

void BM_ScheduleAtBackground(benchmark::State& state) {
    // Its app states are raised by hand, as the device sends them.
    Platform::NoVaneApp app;
    auto scheduler = std::make_shared<CountingScheduler>();
    auto items = std::make_shared<Items>(static_cast<int>(state.range(0)));
    LocalNotificationsPlanner planner(
        app, scheduler, items,
        std::make_shared<CompositeNotificationsAdapter>(std::vector<std::shared_ptr<INotificationsAdapter>>{
            std::make_shared<LocalNotificationsAdapter>(items)}));
    planner.RequestAccess();
    for (auto _ : state) {
        app.AppStateChanged().Invoke(Platform::VaneAppState::background);
    }
    state.counters["planned"] =
        static_cast<double>(scheduler->Scheduled) / static_cast<double>(state.iterations());
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_ScheduleAtBackground)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();
