// Speed of the board makers: the seeded start-board generator in boards per
// second for fields of 35, 100 and 300 cells, and one add step of each type
// on boards of 300 and 3,000 cells, half of them open with random digits.
#include "base/Random.h"
#include "board/generators/CellsGenerator.h"
#include "board/generators/Generator.h"
#include "board/model/BoardModel.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Gameplay;
using Corvane::Tallyrun::Generators::Generator;
using Corvane::Tallyrun::Generators::GeneratorParameters;

// Each iteration takes the next seed, starting from 0, so the time is an average over many
// different boards rather than the cost of one lucky or unlucky seed.
void SeededGenerator(benchmark::State& state) {
    const auto count = static_cast<std::int32_t>(state.range(0));
    Generator generator;
    std::int32_t seed = 0;
    std::int64_t fallbacks = 0;
    for (auto _ : state) {
        const GeneratorParameters parameters(count, 9, 3, seed++, GeneratorParameters::_MaxAttemptsDefault,
                                             std::nullopt);
        benchmark::DoNotOptimize(generator.GeneratePreset(parameters));
        // The flag speaks of the latest generation only, so it is read before the next call.
        fallbacks += generator.LastGenerationHadErrors() ? 1 : 0;
    }
    state.SetItemsProcessed(state.iterations());
    // kAvgIterations divides by the number of iterations, so 3 fallbacks in 1,000 boards are shown
    // as 0.003.
    state.counters["fallbacks"] =
        benchmark::Counter(static_cast<double>(fallbacks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(SeededGenerator)->Arg(35)->Arg(100)->Arg(300);

// Each cell is closed by its own coin toss, so about half are open, not exactly half. The count as
// seed gives all add types of one size the same starting board.
std::unique_ptr<BoardModel> HalfOpenBoard(int count) {
    Corvane::Base::Random random(count);
    BoardData::CellList cells;
    for (int i = 0; i < count; ++i) {
        cells.push_back(std::make_shared<BoardCellData>(static_cast<std::uint32_t>(i),
                                                        static_cast<std::uint8_t>(1 + random.Next(9)),
                                                        random.Next(2) == 0, 0));
    }
    BoardModelSettings settings;
    settings.Random = std::make_shared<Corvane::Base::Random>(7);
    return std::make_unique<BoardModel>(
        std::make_shared<BoardData>(BoardModel::DefaultWidth, std::move(cells), BoardRules{}, std::nullopt,
                                    std::nullopt, std::nullopt, 0, MatchSettings::Everything),
        settings);
}

// A step works on the board it is given, so each iteration gets a fresh clone; without it the
// board would carry over what earlier steps did. The generator, events and workspace are shared by
// all iterations, and the random sequence runs on from seed 11.
void AddStep(benchmark::State& state, CellsGeneratorEnum type, std::optional<int> cellsCount) {
    const auto original = HalfOpenBoard(static_cast<int>(state.range(0)));
    Corvane::Base::Random random(11);
    BoardActionEvents events;
    CellsGenerator::Workspace workspace;
    std::unique_ptr<BoardModel> board;
    for (auto _ : state) {
        state.PauseTiming();
        // Also frees the previous copy, outside the measured step.
        board = original->Clone();
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            CellsGenerator::Generate(type, *board, cellsCount, false, events, random, workspace));
    }
    state.SetItemsProcessed(state.iterations());
}
// The second argument only names the case in the report, as in AddStep/Classic/300; the ones after
// it are passed to AddStep.
BENCHMARK_CAPTURE(AddStep, Classic, CellsGeneratorEnum::Classic, std::nullopt)
    ->Arg(300)
    ->Arg(3000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AddStep, Random, CellsGeneratorEnum::Random, std::nullopt)
    ->Arg(300)
    ->Arg(3000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AddStep, SavePairs, CellsGeneratorEnum::SavePairs, std::nullopt)
    ->Arg(300)
    ->Arg(3000)
    ->Unit(benchmark::kMicrosecond);
// The play-test bot's add step: 20 cells by frequency.
BENCHMARK_CAPTURE(AddStep, SavePairsCount20, CellsGeneratorEnum::SavePairs, 20)
    ->Arg(300)
    ->Arg(3000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
