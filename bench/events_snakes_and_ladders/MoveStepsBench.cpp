// What planning a move costs on the event screen: the step list of a walk
// across the whole board of 40, 400 and 999 cells (8 a line; the goal:
// linear in the cells walked), and the places of the pieces sharing a cell
// when 1, 5 and 20 racers stand on it (quadratic in the racers there, which
// the race keeps to a handful).

#include "events/snakes_and_ladders/ui/pieces/SnakesAndLaddersMoveSteps.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace Corvane::Tallyrun::Events::SnakesAndLadders;

namespace {

void BM_StepListOfAWalkAcrossTheBoard(benchmark::State& state) {
    const auto cells = static_cast<std::uint32_t>(state.range(0));
    const SnakesAndLaddersBoardLines lines{.LineSize = 8, .BlocksCount = 8 * (cells / 8 + 2)};
    const SnakesAndLaddersMoveRequest move{.IsUser = true,
                                           .Position = 1,
                                           .Middle = cells,
                                           .Final = cells,
                                           .BoardSize = cells,
                                           .MoverAtMiddle = {}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(SnakesAndLaddersMoveSteps::Build(move, lines));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StepListOfAWalkAcrossTheBoard)->Arg(40)->Arg(400)->Arg(999)->Complexity(benchmark::oN);

void BM_PlacesOfPiecesSharingACell(benchmark::State& state) {
    std::vector<SnakesAndLaddersPieceSpot> pieces;
    for (std::uint32_t id = 0; id < static_cast<std::uint32_t>(state.range(0)); ++id) {
        pieces.push_back({.Id = id, .Position = 7});
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            benchmark::DoNotOptimize(SnakesAndLaddersSharedCells::GetPlayerFloor(pieces, i, 7, 100, 40));
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlacesOfPiecesSharingACell)->Arg(1)->Arg(5)->Arg(20)->Complexity(benchmark::oNSquared);

} // namespace
