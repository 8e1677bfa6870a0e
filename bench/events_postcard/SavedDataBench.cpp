// The postcard's saves at may_stop (three synchronous writes: the common
// record with N cached events, the finish record with N finished ones, one
// event's progress) for N = 1, 20 and 200; 20 events should stay under
// 20 ms. And the one-time migration of a legacy level map of 200, 2,000
// and 20,000 levels, which should grow linearly with the levels.

#include "BenchFolder.h"
#include "events/postcard/module/LegacyPostcardMapPackageMigration.h"
#include "events/postcard/module/PostcardSavedData.h"
#include "storage/store/LocalStorage.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Events::Postcard;
using Bench::BenchFolder;

// The id goes into the event, the analytics name and the package, so no two records built from
// different ids are alike.
PostcardEventMetaData Meta(std::uint32_t id) {
    PostcardEventMetaBase base;
    base.EventId = id;
    base.StartDate = 1'700'000'000;
    // Seven days in seconds.
    base.Duration = 604'800;
    base.AnalyticsId = "postcard_" + std::to_string(id);
    PostcardEventMetaData meta(base);
    Corvane::Tallyrun::Events::Core::Records::MasterConfigEventPackage package;
    package.PackageId = id;
    package.Url = "events/postcard/levels_" + std::to_string(id);
    // The same package is listed twice. The pointer is used at once, so it relies on the
    // constructor above having created the packages data.
    meta.PackagesData->Current = {package, package};
    return meta;
}

void BM_MayStopSave(benchmark::State& state) {
    BenchFolder folder;
    Corvane::LocalDataStorage::LocalStorage storage{Corvane::LocalDataStorage::LocalStorageConfig::Create(2)};
    Corvane::Base::Event<Corvane::Platform::VaneSessionState> sessions;
    PostcardSavedData saved(storage, sessions);
    const auto events = static_cast<std::uint32_t>(state.range(0));
    // Cached events take the ids from 1 and finished ones those from 1001: with 20 events, 1 to 20
    // and 1001 to 1020. The two ranges stay apart up to 1,000 events.
    for (std::uint32_t id = 1; id <= events; ++id) {
        saved.CommonProvider().Record().CachedEvents.push_back(
            std::make_shared<PostcardEventMetaData>(Meta(id)));
        saved.FinishProvider().Record().FinishedEvents.push_back(Meta(1000 + id));
    }
    // The progress holds 60 levels whatever the argument, so growth in the time comes from the
    // other two records.
    PostcardEventData& progress = saved.EventProvider(1).Record();
    for (std::uint32_t level = 0; level < 60; ++level) {
        PostcardLevelProgressData entry;
        entry.GlobalLevelIndex = level;
        entry.LevelId = "level_" + std::to_string(level);
        progress.ProgressData->LevelsProgress.push_back(entry);
    }
    for (auto _ : state) {
        // The saved data was given this event when it was built, and raising it is what triggers
        // the save. The records do not change between rounds, so each round has the same content
        // to save.
        sessions.Invoke(Corvane::Platform::VaneSessionState::may_stop);
    }
    // Items are file writes, three to a round.
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_MayStopSave)->Arg(1)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

Corvane::LiveOps::PostcardMigrationData LegacyMap(std::size_t levels) {
    Corvane::LiveOps::PostcardMigrationData data;
    Corvane::LiveOps::LiveOpsEventProgress progress;
    // The legacy id is text, unlike the numeric ids used for the new records.
    progress.EventId = "5";
    progress.EventStage = 3;
    data.EventProgress = progress;
    Corvane::LiveOps::LiveOpsPostcardLevelsProgress map;
    // The list is optional in the legacy data, so it is created at full size before its levels are
    // filled in place.
    map.Levels = std::vector<Corvane::LiveOps::LiveOpsLevel>(levels);
    for (std::size_t i = 0; i < levels; ++i) {
        auto& level = (*map.Levels)[i];
        // Twenty levels make a stage: levels 0 to 19 are in stage 0, and 200 levels reach stage 9.
        level.Stage = static_cast<std::int32_t>(i / 20);
        // Levels 0, 3, 6 and so on stand at half progress, though each level is marked complete,
        // so the map mixes both values.
        level.Progress = i % 3 == 0 ? 0.5F : 1.0F;
        level.State = Corvane::LiveOps::LiveOpsLevelState::Complete;
        level.LevelId = "legacy_level_" + std::to_string(i);
    }
    data.PostcardProgress = map;
    return data;
}

// The whole take-over on a fresh folder each time: levels, the progress
// file, the common and finish records.
void BM_Migration(benchmark::State& state) {
    // Built once and only read, so each round migrates the same map.
    const auto data = LegacyMap(static_cast<std::size_t>(state.range(0)));
    Corvane::LocalDataStorage::LocalStorage storage{Corvane::LocalDataStorage::LocalStorageConfig::Create(2)};
    Corvane::Base::Event<Corvane::Platform::VaneSessionState> sessions;
    for (auto _ : state) {
        state.PauseTiming();
        // The folder comes before the saved data, so that the persistent directory is already the
        // new one when the saved data is built.
        auto folder = std::make_unique<BenchFolder>();
        auto saved = std::make_unique<PostcardSavedData>(storage, sessions);
        SubControllerCommonData common;
        common.Initialize(*saved);
        state.ResumeTiming();
        LegacyPostcardMapPackageMigration::DoMigration(data, *saved, common, {});
        state.PauseTiming();
        // The saved data goes before the folder it was using. Both are released by hand so that
        // the cleanup happens while the clock is stopped, not at the end of the scope.
        saved.reset();
        folder.reset();
        // The library expects a running clock when a round ends, so timing resumes even though
        // nothing is left to measure.
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Migration)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
