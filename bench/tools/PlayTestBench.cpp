// Play-test bot games per second: seeded start boards of 35 (the default
// start), 81 and 162 cells with 5 adds, on one thread and, in parallel
// mode, on every hardware thread. A game is the bot playing a board to its
// end: random pairs, pair-saving add steps with 20 new digits.
#include "records/balance/GameSettings.h"
#include "session/api/ScoreCalculatorDefault.h"
#include "tools/playtest/BotPlayer.h"
#include "tools/playtest/PlayTestResult.h"
#include "tools/playtest/PlayTestRunner.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace Corvane::Tallyrun;
namespace PlayTest = Corvane::Tallyrun::Tools::PlayTest;
using PlayTest::PlayTestRunner;

constexpr int Adds = 5;

// The seed text: seed 0, 3 pairs, the cell count in hex.
std::string SeedFor(int cells) {
    static const char* hex = "0123456789ABCDEF";
    return std::string("000000003") + hex[(cells >> 4) & 15] + hex[cells & 15];
}

void Games(benchmark::State& state, bool parallel) {
    const int cells = static_cast<int>(state.range(0));
    const int tries = static_cast<int>(state.range(1));
    PlayTestRunner::TestSettings settings;
    settings.Tests =
        std::vector<PlayTestRunner::TestSettings::Entry>{{SeedFor(cells), Adds, tries, std::nullopt}};
    settings.RunSettings.UseParallel = parallel;
    settings.RunSettings.RngSeed = 1;
    const PlayTest::BotPlayer player;
    const Gameplay::ScoreCalculatorDefault scores(std::make_shared<const GameSettings>());
    std::int64_t wins = 0;
    for (auto _ : state) {
        const auto results = PlayTestRunner::RunTests(settings, &player, scores, {}, {});
        for (const auto& run : results[0].RunResults) {
            wins += run.HasWon ? 1 : 0;
        }
        benchmark::DoNotOptimize(results);
    }
    state.SetItemsProcessed(state.iterations() * tries);
    state.counters["win_rate"] = static_cast<double>(wins) /
                                 static_cast<double>(state.iterations() * static_cast<std::int64_t>(tries));
    state.counters["threads"] = parallel ? std::max(1u, std::thread::hardware_concurrency()) : 1;
}

void BM_BotGamesOneThread(benchmark::State& state) {
    Games(state, false);
}
void BM_BotGamesAllThreads(benchmark::State& state) {
    Games(state, true);
}

} // namespace

BENCHMARK(BM_BotGamesOneThread)
    ->Args({35, 64})
    ->Args({81, 32})
    ->Args({162, 16})
    ->Unit(benchmark::kMillisecond);
// Batches of some 30 ms, so that handing out the games and waiting for the
// last one weigh little beside the games.
BENCHMARK(BM_BotGamesAllThreads)
    ->Args({35, 4096})
    ->Args({81, 2048})
    ->Args({162, 1024})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
