// The move-possible test over boards of 3 to 10 flasks with no empty flask
// and no whole-run pour (the test's worst case: every pair is looked at), the
// worst shuffle (every flask full, none completed: all 100 passes run), and
// the solver on each shipped level. The move test grows with the square of
// the flasks; the shuffle with passes x flasks x the move test.

#include "base/Random.h"
#include "core/json/LimitedJson.h"
#include "events/water_sort/game/WaterSortPourRules.h"
#include "events/water_sort/game/WaterSortSolver.h"
#include "tools/events/water_sort/WaterSortAuthoring.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace WaterSort = Corvane::Tallyrun::Events::WaterSort;
namespace Rules = WaterSort::WaterSortPourRules;

// Every flask full, colour i + layer shifted so no two neighbours match and
// no flask is of one colour.
WaterSort::WaterSortEventLevelProgressDataModel FullBoard(int flasks, std::uint32_t capacity) {
    WaterSort::WaterSortEventLevelProgressDataModel level;
    level.FlasksCapacity = capacity;
    for (int f = 0; f < flasks; ++f) {
        WaterSort::WaterSortLevelFlaskDataModel flask;
        for (std::uint32_t layer = 0; layer < capacity; ++layer) {
            flask.Colors.push_back((static_cast<std::uint32_t>(f) + layer) %
                                   static_cast<std::uint32_t>(flasks));
        }
        level.Flasks.push_back(flask);
    }
    Rules::PrepareForPlay(level);
    return level;
}

void BM_MovesPossibility(benchmark::State& state) {
    const auto level =
        FullBoard(static_cast<int>(state.range(0)), static_cast<std::uint32_t>(state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Rules::CheckMovesPossibility(level));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MovesPossibility)->ArgsProduct({{3, 6, 10}, {4, 8}});

void BM_WorstShuffle(benchmark::State& state) {
    const auto start = FullBoard(static_cast<int>(state.range(0)), 8);
    Corvane::Base::Random random(1);
    for (auto _ : state) {
        auto level = start;
        benchmark::DoNotOptimize(Rules::Shuffle(level, random));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WorstShuffle)->Arg(3)->Arg(6)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_SolveShippedLevel(benchmark::State& state) {
    const std::string file =
        std::string(TALLYRUN_WATERSORT_DATA) + "/Level" + std::to_string(state.range(0)) + ".json";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const auto json = Corvane::Json::ParseLimited(text.str());
    const auto loaded = WaterSort::Tools::WaterSortAuthoring::LevelFromJson(json);
    if (!loaded) {
        state.SkipWithError(("cannot read " + file).c_str());
        return;
    }
    WaterSort::WaterSortEventLevelProgressDataModel level;
    level.FlasksCapacity = loaded->FlasksCapacity;
    level.Flasks = loaded->Flasks;
    Rules::PrepareForPlay(level);
    std::size_t positions = 0;
    for (auto _ : state) {
        const auto solution = WaterSort::WaterSortSolver::Solve(level);
        positions = solution.Positions;
        benchmark::DoNotOptimize(solution);
    }
    state.counters["positions"] = static_cast<double>(positions);
}
BENCHMARK(BM_SolveShippedLevel)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

} // namespace
