// A configuration list handed to the module at start-up: 1, 10 and 100
// type-104 events seen for the first time, each making its instance (which
// reads its progress file) and entering the common record, which is saved.
// Cost should grow linearly with the events. The first measures the type
// controller over a stand-in instance; the second the module's own events
// (package choice, state machine, downloads asked for, finish timer).

#include "base/Random.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/bridges/SubControllerRewards.h"
#include "events/framework/contract/EventInitializationData.h"
#include "events/framework/timers/EventsTimerBehaviour.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventDataProvider.h"
#include "session/api/platform/NoRemoteConfig.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace {

using namespace Corvane::Tallyrun::Events;
using namespace Corvane::Tallyrun::Events::SnakesAndLadders;

// An instance that reads its progress file as the event does.
class BenchEvent final : public ISnakesAndLaddersEvent, private SnakesAndLaddersAnalyticsSource {
public:
    // The configuration is copied but the controller is held by reference, so the controller has
    // to outlive the event. The member order matters: `_banner` is built from `_meta`, which is
    // declared before it and therefore ready.
    BenchEvent(const Core::Records::MasterConfigEvent& config, SnakesAndLaddersController& controller)
        : _config(config), _controller(controller), _data(controller.FilesProvider(), config.Meta->EventId),
          _meta("snl", config.Meta->EventId, "snakes-and-ladders", "1.6.2"),
          _banner(_meta, [] { return 1u; }) {}
    std::uint32_t EventId() const override { return _config.Meta->EventId; }
    // With the levels invalid and neither banner nor full screen allowed, the instance offers
    // nothing to show, which keeps the measurement on the controller's own work.
    bool IsLevelsValid() const override { return false; }
    bool IsCanShowBanner() const override { return false; }
    bool IsCanShowFullUi() const override { return false; }
    CanShowFullUiEvent& CanShowFullUi() override { return _canShow; }
    void Initialize() override {}
    void UpdateConfig(const Core::Records::MasterConfigEvent&) override {}
    const Core::Records::MasterConfigEvent& Config() const override { return _config; }
    // The record is looked up in the controller's common data at each call and dereferenced
    // unchecked, so the event's id must already be among the running ones when this is called. The
    // event keeps no copy that could go stale.
    SnakesAndLaddersEventMetaData& MetaData() override {
        return *_controller.CommonData().FindRunningMetaData(EventId());
    }
    const SnakesAndLaddersEventMetaData& MetaData() const override {
        return *_controller.CommonData().FindRunningMetaData(EventId());
    }
    // The event is its own analytics source. The base is private, so outsiders get at it through
    // this method only.
    const SnakesAndLaddersAnalyticsSource& AnalyticsSource() const override { return *this; }
    Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() override { return _banner; }
    SnakesAndLaddersEventProgressController* Progress() override { return nullptr; }
    void DeleteData() override { _data.DeleteData(); }
    std::optional<SnakesAndLaddersEventWalletWidgetScriptable> WalletAsset() override { return std::nullopt; }

private:
    // Fixed answers for the analytics, apart from the event's own meta and the data its provider
    // holds.
    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _meta; }
    std::uint32_t StartDate() const override { return 0; }
    std::uint32_t CellPosition() const override { return 1; }
    std::uint32_t Dices() const override { return 0; }
    std::uint32_t LeaderboardPosition() const override { return 1; }
    bool CanWinAwards() const override { return false; }
    std::uint32_t AwardIdForPlace(std::uint32_t) const override { return 0; }
    const SnakesAndLaddersEventData* EventData() const override { return &_data.Data; }
    SnakesAndLaddersPackagesState Packages() const override { return {}; }
    std::uint32_t BalanceDays() const override { return 7; }

    Core::Records::MasterConfigEvent _config;
    SnakesAndLaddersController& _controller;
    SnakesAndLaddersEventDataProvider _data;
    Core::Analytics::AnalyticsEventMeta _meta;
    Core::Analytics::CommonEventBannerAnalytics _banner;
    CanShowFullUiEvent _canShow;
};

// Events get ids from 1 to `count`. They are held by shared pointers, so the benchmarks hand the
// same objects to the controller of every iteration.
Core::ConfiguredEvents Configs(std::uint32_t count) {
    Core::ConfiguredEvents configs;
    for (std::uint32_t id = 1; id <= count; ++id) {
        auto config = std::make_shared<Core::Records::MasterConfigEvent>();
        config->Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
        config->Meta->EventType = 104;
        config->Meta->EventId = id;
        config->Meta->AnalyticsId = "snl_" + std::to_string(id);
        config->Meta->DurationSec = 7 * 86400;
        for (std::uint32_t type = 1; type <= 4; ++type) {
            // The second field is different for each package of the list, as `type` stays below
            // 10: event 3 has 31 to 34 and event 100 has 1001 to 1004.
            config->Packages.push_back({type, id * 10 + type, 1, 0, "p", 0});
        }
        config->Awards = {{500, 0}, {501, 1}, {502, 2}};
        configs.push_back(config);
    }
    return configs;
}

void BM_SetEventsFirstSeen(benchmark::State& state) {
    // The process id is part of the name so that two runs at the same time do not delete each
    // other's files.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("tallyrun-snl-setevents-bench-" + std::to_string(::getpid()));
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory(folder.string());
    const auto configs = Configs(static_cast<std::uint32_t>(state.range(0)));
    Corvane::Platform::NoRemoteConfig remote;
    for (auto _ : state) {
        state.PauseTiming();
        // Emptying the folder is what makes the events new each time: files saved by the iteration
        // before would otherwise be found again. It is done with the clock stopped.
        std::filesystem::remove_all(folder);
        // The factory needs the controller, which does not exist yet while its own constructor
        // arguments are being written. The lambda therefore captures this pointer by reference and
        // reads it when called, which must not be before the assignment below the constructor.
        SnakesAndLaddersController* made = nullptr;
        SnakesAndLaddersController controller(SnakesAndLaddersControllerInitializationData{
            {}, remote, nullptr, [&made](const Core::Records::MasterConfigEvent& config) {
                return std::make_shared<BenchEvent>(config, *made);
            }});
        made = &controller;
        controller.Initialize({});
        state.ResumeTiming();
        // The timed part starts here: for each configuration the controller calls the factory
        // above, which reaches the controller through `made`.
        controller.SetEvents(configs);
        benchmark::DoNotOptimize(controller.GetCachedEvents());
    }
    std::filesystem::remove_all(folder);
    // An item is one event, so items per second should stay about level from 1 to 100 events if
    // the cost is linear.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SetEventsFirstSeen)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// Packages that never arrive and bundles that never open.
class Nowhere final : public Core::ICommonEventPackages, public SnakesAndLaddersBundleSource {
public:
    // Neither callback is ever called, so a requested download neither succeeds nor fails and the
    // event is left waiting for it.
    void RequestDownloadPackage(const Core::Records::MasterConfigEventPackage&,
                                Core::EventPackageDownloadCallbackDelegate,
                                const Core::Analytics::AnalyticsEventMeta&, bool, bool,
                                Core::EventPackageDownloadCallbackDelegate) override {}
    void RequestForceLastAttempt(const Core::Records::MasterConfigEventPackage&,
                                 const Core::Analytics::AnalyticsEventMeta&) override {}
    void AbortDownloadPackage(const Core::Records::MasterConfigEventPackage&) override {}
    // Saying no to both questions makes every package look absent, so the events have reason to
    // ask for downloads.
    bool IsPackageDownloaded(const Core::Records::MasterConfigEventPackage&, bool) override { return false; }
    bool IsPackageUpdateDownloaded(const Core::Records::MasterConfigEventPackage&) override { return false; }
    void RemovePackage(const Core::Records::MasterConfigEventPackage&) override {}
    void RemovePackageUpdate(const Core::Records::MasterConfigEventPackage&) override {}
    std::optional<std::vector<std::uint8_t>> GetCvrResourceBytes(std::uint32_t, std::uint32_t,
                                                                 std::string_view) const override {
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> LoadBytes(const Core::Records::MasterConfigEventPackage&,
                                                       std::uint32_t, const std::string&) override {
        return std::nullopt;
    }
    // The map is left as it was given; the false result is the whole answer.
    bool TryCheckResourcesExists(const Core::Records::MasterConfigEventPackage&, std::uint32_t,
                                 std::map<std::string, bool>&) override {
        return false;
    }
    bool HasViewTemplate(const std::string&) const override { return false; }
    void UnloadUnusedAssets() override {}
};

void BM_SetEventsOwnEvents(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("tallyrun-snl-ownevents-bench-" + std::to_string(::getpid()));
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory(folder.string());
    const auto configs = Configs(static_cast<std::uint32_t>(state.range(0)));
    // Declared before the controllers and the objects they point to, so the host is still there
    // when each of them is destroyed.
    Corvane::Engine::Gamehost host{Corvane::Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Corvane::Platform::NoRemoteConfig remote;
    Nowhere nowhere;
    // Seeded once, outside the loop: draws go on from one iteration to the next, while a new run
    // starts from the same sequence.
    Corvane::Base::Random random{5};
    Core::SubControllerRewards rewards;
    Core::SubControllerAwards awards;
    // This holds plain pointers to the locals above, which must outlive each controller it
    // initializes. They do, because the controller is reset within the iteration.
    Core::EventInitializationData core;
    core.Rewards = &rewards;
    core.Awards = &awards;
    core.Timers = &Core::EventsTimerBehaviour::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        // The fourth argument, where the other benchmark passes its factory, is empty here, so the
        // controller makes the module's own events. `nowhere` is passed twice, since it serves
        // both as the packages and as the bundle source.
        auto controller =
            std::make_unique<SnakesAndLaddersController>(SnakesAndLaddersControllerInitializationData{
                {}, remote, nullptr, {}, &nowhere, nullptr, &random, nullptr, &nowhere});
        controller->Initialize(core);
        state.ResumeTiming();
        controller->SetEvents(configs);
        benchmark::DoNotOptimize(controller->GetCachedEvents());
        // The controller is on the heap so that it can be destroyed at a chosen point: here, with
        // the clock stopped, leaving only SetEvents and the reading of the event list in the
        // result. The clock is started again because the loop expects it to be running when the
        // iteration ends.
        state.PauseTiming();
        controller.reset();
        state.ResumeTiming();
    }
    // The last iteration's files are still there, as the loop clears the folder only at its start.
    std::filesystem::remove_all(folder);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SetEventsOwnEvents)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
