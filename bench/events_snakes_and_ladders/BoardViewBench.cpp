// What the event screen's board costs: drawing the blocks, movers, decor
// and gifts of 40, 400 and 999 cells (8 a line, a mover, a torch and a gift
// every 10 cells) under a root with its canvas off, as the screen builds it
// once per opening (the goal: linear in cells); and a frame of the idle
// 40-cell board on a phone, its gifts and torch flames moving.

#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBoardView.h"

#include <benchmark/benchmark.h>

using namespace Corvane;
using namespace Corvane::Engine;
using namespace Corvane::Tallyrun::Events::SnakesAndLadders;

namespace {

SnakesAndLaddersEventBoardData Board(std::uint16_t cells) {
    SnakesAndLaddersEventBoardData board;
    board.BoardSize = cells;
    board.LineSize = 8;
    Serialization::Array<std::uint32_t> torches;
    for (std::uint16_t cell = 5; cell + 9 < cells; cell += 10) {
        const auto type =
            cell % 20 == 5 ? SnakesAndLaddersMoverType::Rope : SnakesAndLaddersMoverType::Portal;
        board.Movers.push_back({type, cell, static_cast<std::uint16_t>(cell + 9)});
        board.AvailableRewards.push_back({static_cast<std::uint16_t>(cell + 2), 1, 5});
        torches.push_back(cell + 4u);
    }
    board.Decors.TryAdd(2, torches);
    return board;
}

void BoardBuild(benchmark::State& state) {
    const auto cells = static_cast<std::uint16_t>(state.range(0));
    const Core::InstalledRuntime run;
    HeadlessHarness harness(DeviceProfile::ForWindow(375, 667, 160));
    const auto board = Board(cells);
    const auto settings = SnakesAndLaddersBoardView::DefaultSettings();
    GameObject* canvas = GameObject::Create("Screen");
    canvas->AddComponent<Canvas>()->SetEnabled(false);
    for (auto _ : state) {
        GameObject* root = GameObject::Create("Board", canvas->transform());
        root->rectTransform()->SetSizeDelta({343, 0});
        benchmark::DoNotOptimize(SnakesAndLaddersBoardView::Build(root->rectTransform(), board, settings));
        state.PauseTiming();
        Object::DestroyImmediate(root);
        state.ResumeTiming();
    }
    state.SetComplexityN(cells);
}
BENCHMARK(BoardBuild)->Arg(40)->Arg(400)->Arg(999)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void IdleBoardFrame(benchmark::State& state) {
    const Core::InstalledRuntime run;
    HeadlessHarness harness(DeviceProfile::ForWindow(375, 667, 160));
    GameObject* canvas = GameObject::Create("Screen");
    canvas->AddComponent<Canvas>();
    GameObject* root = GameObject::Create("Board", canvas->transform());
    root->rectTransform()->SetSizeDelta({343, 0});
    SnakesAndLaddersBoardView::Build(root->rectTransform(), Board(40),
                                     SnakesAndLaddersBoardView::DefaultSettings());
    harness.Step();
    for (auto _ : state) {
        harness.Step();
    }
}
BENCHMARK(IdleBoardFrame)->Unit(benchmark::kMicrosecond);

} // namespace
