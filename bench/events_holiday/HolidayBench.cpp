// The holiday module's hot paths: the session-state save of every saved
// file, and the two quadratic checks of a package (items against each other
// and their lightings, levels against each other).
#include "core/utils/ApplicationUtils.h"
#include "events/holiday/EventPreparationItemsSettings.h"
#include "events/holiday/HolidayBalance.h"
#include "events/holiday/HolidaySavedData.h"
#include "storage/store/LocalStorage.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace Corvane::Tallyrun::Events::Preparation;
using Corvane::Platform::VaneSessionState;

class Folder {
public:
    Folder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tallyrun-holiday-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        _path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// may_stop with N events, each with its progress, packages and config
// wrappers in use: three synchronous writes per event and the common file.
void BM_MayStopSave(benchmark::State& state) {
    const Folder folder;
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
BENCHMARK(BM_MayStopSave)->Arg(1)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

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

} // namespace
