// The holiday module's hot paths: the session-state save of every saved
// file, the two quadratic checks of a package (items against each other
// and their lightings, levels against each other), the download chain
// passing through with every package on disk (a new controller reads and
// checks the balance each start, per event), the resources index's check
// of its names in a package of N assets, the reminders of N events and the
// start screen's popup pass over N events.
#include "TempFolder.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/Gamehost.h"
#include "events/framework/common/CommonEventSoundsController.h"
#include "events/framework/timers/EventsTimerBehaviour.h"
#include "events/holiday/event/IHolidayEventTrackers.h"
#include "events/holiday/event/IHolidayWindows.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/module/EventPreparationItemsSettings.h"
#include "events/holiday/module/HolidayBalance.h"
#include "events/holiday/module/HolidaySavedData.h"
#include "events/holiday/module/PreparationEventFeatureNotifications.h"
#include "events/holiday/module/SubControllerProcessor.h"
#include "events/holiday/packages/PackagesController.h"
#include "events/holiday/records/HolidaySerializers.h"
#include "events/holiday/ui/HolidayScreens.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/events/FakeHolidayEvent.h"
#include "fakes/events/FakePackagesDoor.h"
#include "storage/store/LocalStorage.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace Corvane::Tallyrun::Events::Preparation;
using Corvane::Platform::VaneSessionState;

// may_stop with N events, each with its progress, packages and config
// wrappers in use: three synchronous writes per event and the common file,
// written side by side on the store's worker threads (the CPU time is the
// whole process's).
void BM_MayStopSave(benchmark::State& state) {
    const TempFolder folder{"tallyrun-holiday-bench"};
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory(folder.Path().string());
    Corvane::LocalDataStorage::LocalStorage storage(Corvane::LocalDataStorage::LocalStorageConfig::Create(2));
    Corvane::Base::Event<VaneSessionState> sessions;
    HolidaySavedData saved(storage, sessions);
    saved.Common().SetVersion("2.7.1");
    for (std::uint32_t id = 1; id <= static_cast<std::uint32_t>(state.range(0)); ++id) {
        saved.Event(id).SetEventProgress(static_cast<std::int32_t>(id), "level_" + std::to_string(id), 0.5F);
        saved.Packages(id).SetIsBalanceSet(true);
        Corvane::Tallyrun::Events::Core::Records::MasterConfigEvent config;
        config.Meta = std::make_shared<Corvane::Tallyrun::Events::Core::Records::MasterConfigEventMeta>();
        config.Meta->EventId = id;
        saved.Config(id).SetConfig(config);
    }
    for (auto _ : state) {
        sessions.Invoke(VaneSessionState::may_stop);
    }
    state.counters["files"] = static_cast<double>(3 * state.range(0) + 1);
}
BENCHMARK(BM_MayStopSave)
    ->Arg(1)
    ->Arg(20)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Pairwise: every item against the later items and against every lighting.
void BM_ItemsCheck(benchmark::State& state) {
    EventPreparationItemsSettings settings;
    settings.items.emplace();
    settings.lighting.emplace();
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        EventPreparationItemSettings item;
        item.id = static_cast<std::uint32_t>(i + 1);
        item.sortingIndex = static_cast<std::int32_t>(i);
        settings.items->push_back(item);
    }
    for (std::int64_t j = 0; j < 100; ++j) {
        EventPreparationLightingSettings lighting;
        lighting.id = static_cast<std::uint32_t>(1'000'000 + j);
        lighting.sortingIndex = static_cast<std::int32_t>(-1 - j);
        settings.lighting->push_back(lighting);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings.IsDataValid());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ItemsCheck)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

// Pairwise: every level's id against the later levels' ids.
void BM_BalanceCheck(benchmark::State& state) {
    SegmentBalance segment;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        segment.levels.push_back(std::make_shared<LevelBalance>(
            LevelBalance{"level_" + std::to_string(i), 1, {}, {static_cast<std::uint32_t>(i)}, {}}));
    }
    const LevelsMode modes[] = {LevelsMode::Default};
    for (auto _ : state) {
        benchmark::DoNotOptimize(HolidayBalance::IsDataValid(segment, modes));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BalanceCheck)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

namespace Events = Corvane::Tallyrun::Events;
using Package = Events::Core::Records::MasterConfigEventPackage;

// Assets held in memory: the cost left is the controller's own.
class MemoryAssets final : public IHolidayPackageAssets {
public:
    std::map<std::string, std::string, std::less<>> Files;
    std::optional<std::vector<std::uint8_t>> GetAssetBytes(const Package&, std::uint32_t,
                                                           const std::string& name) override {
        const auto found = Files.find(name);
        if (found == Files.end()) {
            return std::nullopt;
        }
        return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
    }
    std::shared_ptr<Corvane::Engine::Sprite> GetSprite(const Package&, std::uint32_t,
                                                       const std::string&) override {
        return nullptr;
    }
    std::optional<std::map<std::string, bool>>
    CheckResourcesExist(const Package&, std::uint32_t, const std::vector<std::string>& names) override {
        std::map<std::string, bool> exist;
        for (const auto& name : names) {
            exist[name] = Files.contains(name);
        }
        return exist;
    }
    bool HasView(const std::string& name) const override { return Files.contains(name); }
};

class NoShows final : public IHolidayShowRequests {
public:
    void ShowBanner(std::uint32_t) override {}
    void ShowPopup(std::uint32_t) override {}
};

const Package Banner{1, 10, 1, 1, "b", 0};
const Package Resources{2, 20, 1, 1, "r", 0};
const Package Levels{4, 40, 1, 1, "l", 0};

// One started event with its three packages on disk; `assets` extra
// assets in the Resources package besides the 13 the index names.
struct Setup {
    explicit Setup(int assets) {
        event.ConfigEvent.Packages = {Banner, Resources, Levels};
        event.PackagesData().SetPackages({Banner, Resources, Levels}, {});
        event.Data().SetIsSegmentSet(true);
        event.Data().SetState(PreparationEventState::Active);
        door.Downloaded = {Events::Testing::Key(Banner), Events::Testing::Key(Resources),
                           Events::Testing::Key(Levels)};
        SegmentBalance segment;
        for (int i = 0; i < 50; ++i) {
            auto level = std::make_shared<LevelBalance>();
            level->levelId = "l" + std::to_string(i);
            level->showItemIds = {static_cast<std::uint32_t>(i + 1)};
            segment.levels.push_back(level);
        }
        door.Resources["4:40"]["balance"] = *EventBalanceSerializer().TrySerialize(EventBalance{});
        door.Resources["4:40"]["segment0"] = *EventBalanceSerializer().TrySerialize(segment);
        nlohmann::json data;
        for (const char* key : {"UiSceneSettingsPath", "TutorialsPath", "TutorialsAnyLevelPath",
                                "TutorialsScorePointsPath", "FinishContentWinPath", "FinishContentLosePath",
                                "FieldSettingsPath", "LocalizationTextFilesPath", "ThemesProviderPath",
                                "SoundEngineSettingsPath", "WinScreenWidgetBasePath",
                                "WinScreenWidgetContentPath", "WinScreenPromoWidgetScriptablePath"}) {
            data[key] = key;
            files.Files[key] = "{}";
        }
        files.Files["EventPreparationData"] = data.dump();
        files.Files["EventPreparation_LocalizationFiles"] = "{}";
        for (int i = 0; i < assets; ++i) {
            files.Files["asset_" + std::to_string(i)] = "{}";
        }
    }
    TempFolder folder{"tallyrun-holiday-bench"};
    // The store writes into the persistent folder as it is made: this run's
    // folder must be it by then, or the store fills a folder already gone.
    const bool persistentFolderSet = [this] {
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory(folder.Path().string());
        return true;
    }();
    Corvane::LocalDataStorage::LocalStorage storage{Corvane::LocalDataStorage::LocalStorageConfig::Create(2)};
    Corvane::Base::Event<Corvane::Platform::VaneSessionState> sessions;
    HolidaySavedData saved{storage, sessions};
    Events::Testing::FakeHolidayEvent event{saved, 17};
    Events::Testing::FakePackagesDoor door;
    MemoryAssets files;
    NoShows shows;
};

void BM_ChainPassThrough(benchmark::State& state) {
    Setup setup(0);
    for (auto _ : state) {
        PackagesController controller(setup.event, setup.door, setup.files, setup.shows);
        controller.DownloadBanner();
        benchmark::DoNotOptimize(controller.Balance().IsLevelsValidated());
        setup.door.LookedUp.clear();
    }
}
BENCHMARK(BM_ChainPassThrough);

void BM_ResourcesDataCheck(benchmark::State& state) {
    Setup setup(static_cast<int>(state.range(0)));
    PackagesController controller(setup.event, setup.door, setup.files, setup.shows);
    controller.DownloadBanner();
    for (auto _ : state) {
        benchmark::DoNotOptimize(controller.GetResourcesData());
    }
}
BENCHMARK(BM_ResourcesDataCheck)->Arg(10)->Arg(100)->Arg(1000);

// The finish and auto-finish trackers of an event whose times are far off.
class NoTrackers final : public IHolidayEventTrackers {
public:
    void TrackFinish(PreparationEvent&) override {}
    void RemoveTrackFinish(PreparationEvent&) override {}
    void TrackAutoFinish(PreparationEvent&) override {}
    void RemoveTrackAutoFinish(PreparationEvent&) override {}
};

Events::Core::Records::MasterConfigEvent Entry(std::uint32_t id) {
    Events::Core::Records::MasterConfigEvent config;
    config.Meta = std::make_shared<Events::Core::Records::MasterConfigEventMeta>();
    config.Meta->EventType = 101;
    config.Meta->EventId = id;
    config.Meta->AnalyticsId = "holiday_" + std::to_string(id);
    config.Meta->DurationSec = 7 * 86'400;
    config.SpecificConfigData = {1};
    config.Packages = {Banner, Resources, Levels};
    config.Awards = {{501, 1}};
    return config;
}

// Every package of an event on the device, its balance of score points in
// steps of 3 and 4.
void DownloadedScorePoints(Events::Testing::FakePackagesDoor& door) {
    door.Downloaded = {Events::Testing::Key(Banner), Events::Testing::Key(Resources),
                       Events::Testing::Key(Levels)};
    SegmentBalance segment;
    for (std::uint32_t points : {3U, 4U}) {
        segment.steps.push_back(std::make_shared<StepBalance>(StepBalance{{}, {points}, {}, points}));
    }
    door.Resources["4:40"]["balance"] = *EventBalanceSerializer().TrySerialize(
        EventBalance{LevelsMode::ScorePoints, FinishEventMode::Default});
    door.Resources["4:40"]["segment0"] = *EventBalanceSerializer().TrySerialize(segment);
}

// A start of the game with N holiday events already running: the saved
// files are read afresh (the module record, then per event its progress,
// packages and config records) and each event selects its packages against
// the config and checks its balance.
void BM_ColdStartDispatch(benchmark::State& state) {
    const TempFolder folder{"tallyrun-holiday-bench"};
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory(folder.Path().string());
    Corvane::Engine::Gamehost engine{Corvane::Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Events::Testing::FakePackagesDoor door;
    DownloadedScorePoints(door);
    MemoryAssets assets;
    NoShows shows;
    HolidayNoWindows windows;
    std::vector<Events::Core::Records::MasterConfigEvent> configs;
    for (std::uint32_t id = 1; id <= static_cast<std::uint32_t>(state.range(0)); ++id) {
        configs.push_back(Entry(id));
    }
    const auto start = [&](bool measured) {
        Corvane::LocalDataStorage::LocalStorage storage(
            Corvane::LocalDataStorage::LocalStorageConfig::Create(2));
        Corvane::Base::Event<VaneSessionState> sessions;
        HolidaySavedData saved(storage, sessions);
        SubControllerProcessor processor(SubControllerProcessor::Deps{
            saved, door,
            [&](IHolidayEventTrackers& trackers) {
                return PreparationEvent::Deps{saved,   door,    assets,  shows,   windows, trackers, nullptr,
                                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
            },
            Events::Core::EventsTimerBehaviour::Instance(), [](std::uint32_t) {}});
        processor.Initialize();
        processor.SetEvents(configs);
        benchmark::DoNotOptimize(processor.Events().size());
        if (!measured) {
            sessions.Invoke(VaneSessionState::stopped);
        }
    };
    // The first run writes the files every later start reads.
    start(false);
    for (auto _ : state) {
        start(true);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ColdStartDispatch)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

// One result worth 10000 points over a balance of 1000 steps of 10: every
// stage is crossed and reported, and the event is won.
void BM_AddProgress(benchmark::State& state) {
    Setup setup(0);
    setup.door.Resources["4:40"]["balance"] = *EventBalanceSerializer().TrySerialize(
        EventBalance{LevelsMode::ScorePoints, FinishEventMode::Default});
    SegmentBalance segment;
    for (std::uint32_t step = 0; step < 1000; ++step) {
        segment.steps.push_back(std::make_shared<StepBalance>(StepBalance{{}, {step + 1}, {}, 10}));
    }
    setup.door.Resources["4:40"]["segment0"] = *EventBalanceSerializer().TrySerialize(segment);
    NoTrackers trackers;
    HolidayNoWindows windows;
    PreparationEvent event(PreparationEvent::Deps{setup.saved, setup.door, setup.files, setup.shows, windows,
                                                  trackers, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  nullptr, nullptr},
                           Entry(17));
    event.InitState();
    if (event.LevelsStrategy() != LevelsStrategyType::ScorePoints) {
        state.SkipWithError("the balance did not prepare");
        return;
    }
    for (auto _ : state) {
        event.Progression().AddProgress(10000);
        state.PauseTiming();
        event.Data().SetIsWin(false);
        event.Data().SetEventProgress(0, "", 0.0F);
        event.Data().SetState(PreparationEventState::Active);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddProgress)->Unit(benchmark::kMillisecond);

// The index objects of a Resources and a Banner package that pass their
// checks, every object they name an empty one.
void ShowableResources(MemoryAssets& assets) {
    nlohmann::json resources;
    for (const char* key :
         {"UiSceneSettingsPath", "TutorialsPath", "TutorialsAnyLevelPath", "TutorialsScorePointsPath",
          "FinishContentWinPath", "FinishContentLosePath", "FieldSettingsPath", "LocalizationTextFilesPath",
          "ThemesProviderPath", "SoundEngineSettingsPath", "WinScreenWidgetBasePath",
          "WinScreenWidgetContentPath", "WinScreenPromoWidgetScriptablePath"}) {
        resources[key] = key;
        assets.Files[key] = "{}";
    }
    assets.Files["EventPreparationData"] = resources.dump();
    assets.Files["EventPreparationBannerData"] =
        R"({"BannerPhonePath": "Banner", "LocalizationTextFilesPath": "EventPreparation_LocalizationFiles",
            "ThemesProviderPath": "Themes", "SoundEngineSettingsPath": "Sounds"})";
    for (const char* name : {"Banner", "EventPreparation_LocalizationFiles", "Themes", "Sounds"}) {
        assets.Files[name] = "{}";
    }
}

// The reminders of N running events, planned as the game goes to the
// background: every event's five reminders against one map of days.
void BM_GetNotifications(benchmark::State& state) {
    const TempFolder folder{"tallyrun-holiday-bench"};
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory(folder.Path().string());
    Corvane::Engine::Gamehost engine{Corvane::Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Events::Testing::FakePackagesDoor door;
    DownloadedScorePoints(door);
    MemoryAssets assets;
    ShowableResources(assets);
    NoShows shows;
    HolidayNoWindows windows;
    std::vector<Events::Core::Records::MasterConfigEvent> configs;
    for (std::uint32_t id = 1; id <= static_cast<std::uint32_t>(state.range(0)); ++id) {
        configs.push_back(Entry(id));
    }
    Corvane::LocalDataStorage::LocalStorage storage(Corvane::LocalDataStorage::LocalStorageConfig::Create(2));
    Corvane::Base::Event<VaneSessionState> sessions;
    HolidaySavedData saved(storage, sessions);
    SubControllerProcessor processor(SubControllerProcessor::Deps{
        saved, door,
        [&](IHolidayEventTrackers& trackers) {
            return PreparationEvent::Deps{saved,   door,    assets,  shows,   windows, trackers, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
        },
        Events::Core::EventsTimerBehaviour::Instance(), [](std::uint32_t) {}});
    processor.Initialize();
    processor.SetEvents(configs);
    PreparationEventFeatureNotifications reminders(processor, nullptr);
    const auto plan = reminders.GetNotifications();
    if (!plan || plan->empty()) {
        state.SkipWithError("no event plans a reminder");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(reminders.GetNotifications());
    }
    state.counters["reminders"] = static_cast<double>(plan->size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GetNotifications)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond)->Complexity();

// The sound sets of events go nowhere.
class NoSounds final : public Events::Core::IEventSounds {
public:
    void AddSettings(std::shared_ptr<const Corvane::Tallyrun::Sound::ISoundEngineSettings>) override {}
    void
    RemoveSettings(const std::shared_ptr<const Corvane::Tallyrun::Sound::ISoundEngineSettings>&) override {}
    void PlaySound(const std::string&) override {}
};

// The start screen asks the module for a popup with N events running, each
// Active with its promo seen: nothing to show, so the pass walks all three
// lists (auto-finish, win, lose) and the promo list.
void BM_TryShowPopup(benchmark::State& state) {
    const TempFolder folder{"tallyrun-holiday-bench"};
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory(folder.Path().string());
    Corvane::Engine::Gamehost engine{Corvane::Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Events::Testing::FakePackagesDoor door;
    DownloadedScorePoints(door);
    MemoryAssets assets;
    ShowableResources(assets);
    Corvane::Fakes::FakeVaneAppController app;
    Corvane::Fakes::FakeConfigController config;
    config.Load();
    Corvane::LocalDataStorage::LocalStorage storage(Corvane::LocalDataStorage::LocalStorageConfig::Create(2));
    EventPreparationSettings moduleSettings;
    EventPreparationController controller(EventPreparationControllerInitializationData{
        app,
        config,
        storage,
        std::move(moduleSettings),
        {},
        {},
        true,
        std::make_shared<NoSounds>(),
        &door,
        &assets,
        [](EventPreparationController& made) -> std::unique_ptr<IHolidayScreens> {
            return std::make_unique<HolidayScreens>(made, HolidayScreens::Options{});
        }});
    Events::Core::EventInitializationData core;
    core.Timers = &Events::Core::EventsTimerBehaviour::Instance();
    controller.Initialize(core);
    Events::Core::ConfiguredEvents configs;
    for (std::uint32_t id = 1; id <= static_cast<std::uint32_t>(state.range(0)); ++id) {
        configs.push_back(std::make_shared<const Events::Core::Records::MasterConfigEvent>(Entry(id)));
    }
    controller.SetEvents(configs);
    SubControllerProcessor* processor = controller.Processor();
    if (!processor || processor->Events().size() != configs.size()) {
        state.SkipWithError("the events did not start");
        return;
    }
    for (const auto& event : processor->Events()) {
        if (event->SavedState() != PreparationEventState::Active) {
            state.SkipWithError("an event is not Active");
            return;
        }
        event->Data().SetIsPromoPopupShown(true);
    }
    Events::Core::IEventTypeProviderUi& ui = controller.ProviderUi();
    if (ui.TryShowPopup(nullptr)) {
        state.SkipWithError("a popup qualified");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui.TryShowPopup(nullptr));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TryShowPopup)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace
