// The book story module's hot paths: reading, checking and preparing a
// segment of N levels from its Levels package (every event start does it),
// and the session-state save of every saved file.
#include "TempFolder.h"
#include "core/utils/ApplicationUtils.h"
#include "events/book_story/balance/BalanceReader.h"
#include "events/book_story/module/BookStorySavedData.h"
#include "fakes/events/FakePackagesDoor.h"
#include "storage/serialization/GeneratedContainer.h"
#include "storage/store/LocalStorage.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace Corvane::Tallyrun::Events::BookStory;
using Corvane::Platform::VaneSessionState;
using Corvane::Serialization::GeneratedContainer;

// N levels in chapters of 60, the last five of each opening its pieces, so a
// chapter count stays within the byte the chapters are numbered in.
SegmentBalance Segment(std::int64_t levels) {
    SegmentBalance segment;
    constexpr std::int64_t chapter = 60;
    for (std::int64_t i = 0; i < levels; ++i) {
        const std::int64_t at = i % chapter;
        const bool piece = at >= chapter - 5;
        segment.Levels.push_back(std::make_shared<LevelBalance>(
            LevelBalance{"level_" + std::to_string(i), 1, piece, at == chapter - 1}));
    }
    segment.Rewards = {std::make_shared<EventBalanceReward>(EventBalanceReward{1, 3}),
                       std::make_shared<EventBalanceReward>(EventBalanceReward{2, 100})};
    return segment;
}

// The balance and segment of variant 0 read, checked and prepared.
void BM_ReadCheckPrepareSegment(benchmark::State& state) {
    Corvane::Tallyrun::Events::Testing::FakePackagesDoor door;
    const Corvane::Tallyrun::Events::Core::Records::MasterConfigEventPackage levels{4, 17, 1, 1, "l.cvr", 0};
    door.Resources["4:17"]["balance"] = GeneratedContainer<EventBalance>::SerializeContainer({});
    door.Resources["4:17"]["segment0"] =
        GeneratedContainer<SegmentBalance>::SerializeContainer(Segment(state.range(0)));
    for (auto _ : state) {
        auto full = BalanceReader::TryGetBalanceFull(door, &levels, 17, 0, 0);
        if (!full) {
            state.SkipWithError("the segment did not read");
            break;
        }
        benchmark::DoNotOptimize(full->Segment->LevelsByChapter.size());
        door.LookedUp.clear();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadCheckPrepareSegment)
    ->Arg(60)
    ->Arg(600)
    ->Arg(6000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// may_stop with N events, each with its progress and packages wrappers in
// use: two synchronous writes per event and the common file.
void BM_MayStopSave(benchmark::State& state) {
    const TempFolder folder{"tallyrun-book-bench"};
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory(folder.Path().string());
    Corvane::LocalDataStorage::LocalStorage storage(Corvane::LocalDataStorage::LocalStorageConfig::Create(2));
    Corvane::Base::Event<VaneSessionState> sessions;
    BookStorySavedData saved(storage, sessions);
    saved.Common().SetVersion("1.7.4");
    for (std::uint32_t id = 1; id <= static_cast<std::uint32_t>(state.range(0)); ++id) {
        saved.Progress(id).SetOnboardingValue(id);
        saved.Packages(id).SetPackages({{2, id, 1, 1, "r.cvr", 0}}, {});
    }
    for (auto _ : state) {
        sessions.Invoke(VaneSessionState::may_stop);
    }
    state.counters["files"] = static_cast<double>(2 * state.range(0) + 1);
}
BENCHMARK(BM_MayStopSave)
    ->Arg(1)
    ->Arg(20)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
