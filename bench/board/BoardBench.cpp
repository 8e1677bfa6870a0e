// Speed of the pair search on boards of 35 to 3,000 cells, half of them open.
// "Random" boards hold random digits, so a pair is usually near the start;
// "NoPair" boards are dealt so that no two open cells match, which makes
// every search walk the whole board (the game-over test on a lost board).
#include "base/Random.h"
#include "board/model/BoardModel.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <numeric>
#include <vector>

namespace {

using Corvane::Tallyrun::Gameplay::BoardCellData;
using Corvane::Tallyrun::Gameplay::BoardData;
using Corvane::Tallyrun::Gameplay::BoardModel;
using Corvane::Tallyrun::Gameplay::BoardModelSettings;
using Corvane::Tallyrun::Gameplay::CellNeighboursSelectMode;
using Corvane::Tallyrun::Gameplay::MatchSettings;

enum class Kind { Random, NoPair };

std::unique_ptr<BoardModel> MakeBoard(int count, Kind kind) {
    Corvane::Base::Random random(count);
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    for (int k = 0; k < count; ++k) {
        std::swap(order[static_cast<std::size_t>(k)], order[static_cast<std::size_t>(random.Next(k, count))]);
    }
    std::vector<bool> open(static_cast<std::size_t>(count));
    for (int k = 0; k < count / 2; ++k) {
        open[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])] = true;
    }
    BoardData::CellList cells;
    for (int i = 0; i < count; ++i) {
        const auto digit = static_cast<std::uint8_t>(1 + random.Next(9));
        cells.push_back(std::make_shared<BoardCellData>(static_cast<std::uint32_t>(i), digit,
                                                        !open[static_cast<std::size_t>(i)], 0));
    }
    BoardModelSettings settings;
    settings.Random = std::make_shared<Corvane::Base::Random>(7);
    auto board = std::make_unique<BoardModel>(
        std::make_shared<BoardData>(BoardModel::DefaultWidth, std::move(cells),
                                    Corvane::Tallyrun::Gameplay::BoardRules{}, std::nullopt, std::nullopt,
                                    std::nullopt, 0, MatchSettings::Everything),
        settings);
    if (kind == Kind::NoPair) {
        // 1 to 5 match only themselves, and a cell has at most four earlier
        // neighbours, so one of the five always differs from all of them.
        for (int i = 0; i < count; ++i) {
            auto& cell = *board->Cells()[static_cast<std::size_t>(i)];
            if (cell.IsClosed()) {
                continue;
            }
            std::vector<bool> taken(6);
            for (const int j : board->Matches().GetNeighbourIndices(i, CellNeighboursSelectMode::Lesser)) {
                taken[board->Cells()[static_cast<std::size_t>(j)]->Number()] = true;
            }
            std::uint8_t digit = 1;
            while (taken[digit]) {
                ++digit;
            }
            cell.SetNumber(digit);
        }
    }
    return board;
}

template <typename F> void Run(benchmark::State& state, Kind kind, F search) {
    const int count = static_cast<int>(state.range(0));
    const auto board = MakeBoard(count, kind);
    if (kind == Kind::NoPair && board->Matches().TryFindFirstPair(false)) {
        state.SkipWithError("the board has a pair");
        return;
    }
    for (auto _ : state) {
        search(*board);
    }
    state.SetComplexityN(count);
}

void FirstPairRandom(benchmark::State& state) {
    Run(state, Kind::Random,
        [](BoardModel& b) { benchmark::DoNotOptimize(b.Matches().TryFindFirstPair(false)); });
}
void FirstPairNoPair(benchmark::State& state) {
    Run(state, Kind::NoPair,
        [](BoardModel& b) { benchmark::DoNotOptimize(b.Matches().TryFindFirstPair(false)); });
}
void RandomPairRandom(benchmark::State& state) {
    Run(state, Kind::Random,
        [](BoardModel& b) { benchmark::DoNotOptimize(b.Matches().TryFindRandomPairNonUniformly(b.Random())); });
}
void RandomPairNoPair(benchmark::State& state) {
    Run(state, Kind::NoPair,
        [](BoardModel& b) { benchmark::DoNotOptimize(b.Matches().TryFindRandomPairNonUniformly(b.Random())); });
}
void DisjointPairsRandom(benchmark::State& state) {
    Run(state, Kind::Random,
        [](BoardModel& b) { benchmark::DoNotOptimize(b.Matches().EnumeratePairs(false)); });
}
void HammerRandom(benchmark::State& state) {
    Run(state, Kind::Random,
        [](BoardModel& b) { benchmark::DoNotOptimize(b.Matches().FindCellThatCreatesPairIfDestroyed()); });
}
void HammerNoPair(benchmark::State& state) {
    Run(state, Kind::NoPair,
        [](BoardModel& b) { benchmark::DoNotOptimize(b.Matches().FindCellThatCreatesPairIfDestroyed()); });
}

#define BOARD_SIZES(bench)                                                                                   \
    BENCHMARK(bench)->Arg(35)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond)->Complexity()

BOARD_SIZES(FirstPairRandom);
BOARD_SIZES(FirstPairNoPair);
BOARD_SIZES(RandomPairRandom);
BOARD_SIZES(RandomPairNoPair);
BOARD_SIZES(DisjointPairsRandom);
BOARD_SIZES(HammerRandom);
BOARD_SIZES(HammerNoPair);

} // namespace
