// Deleting the saved games of one finished event from a games folder of 10,
// 1,000 and 10,000 saved games (of other events, two of them the finished
// event's). Each finished event lists the folder once, so the cost should
// grow linearly with the folder's size.

#include "events/framework/binding/FinishedEventGames.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Corvane::Tallyrun::Gameplay::GameType;

void Touch(const fs::path& path) {
    std::ofstream(path, std::ios::binary) << "x";
}

void BM_DeleteFinishedEventGames(benchmark::State& state) {
    const auto games = static_cast<std::uint32_t>(state.range(0));
    const fs::path root = fs::temp_directory_path() / ("tallyrun-finished-bench-" + std::to_string(games));
    const fs::path folder = root / "save" / "game" / "lo";
    fs::remove_all(root);
    fs::create_directories(folder);
    for (std::uint32_t i = 0; i < games; ++i) {
        Touch(folder / (std::to_string(1000 + i) + "_lvl_" + std::to_string(i % 7) + ".bin"));
    }
    for (auto _ : state) {
        state.PauseTiming();
        Touch(folder / "42_lvl_1.bin");
        Touch(folder / "42_.bin");
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            Corvane::Tallyrun::Events::Binding::FinishedEventGames::Delete(root, GameType::Postcard, 42));
    }
    state.SetComplexityN(games);
    fs::remove_all(root);
}

} // namespace

BENCHMARK(BM_DeleteFinishedEventGames)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
