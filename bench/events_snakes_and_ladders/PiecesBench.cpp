// What the event screen's pieces cost at 40, 400 and 999 cells: a drawn
// frame of the board while the user and four opponents walk their rolls (a
// roll every 1.5 s each, so some piece always moves) and the gifts wave; and
// the screen's opening build (board, pieces, race strip) with the canvas off.
// The pieces' steps cost the same on any board; the board grows with what it
// holds (the goal: linear in cells).

#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBoardView.h"
#include "events/snakes_and_ladders/ui/leaderboard/SnakesAndLaddersScreenLeaderboard.h"
#include "events/snakes_and_ladders/ui/pieces/SnakesAndLaddersScreenPlayersController.h"

#include <array>
#include <benchmark/benchmark.h>
#include <utility>
#include <vector>

using namespace Corvane;
using namespace Corvane::Engine;
using namespace Corvane::Tallyrun::Events::SnakesAndLadders;

namespace {

// 20 gifts at most, a portal every 40 cells.
SnakesAndLaddersEventBoardData BoardOfCells(std::uint16_t cells) {
    SnakesAndLaddersEventBoardData board;
    board.BoardSize = cells;
    board.LineSize = 8;
    const std::uint16_t every = std::max<std::uint16_t>(2, cells / 20);
    for (std::uint16_t cell = 3; cell < cells - 1; cell += every) {
        board.AvailableRewards.push_back({cell, 1, 5});
    }
    for (std::uint16_t cell = 20; cell + 10 < cells; cell += 40) {
        board.Movers.push_back(
            {SnakesAndLaddersMoverType::Portal, cell, static_cast<std::uint16_t>(cell + 10)});
    }
    return board;
}

void MovingPiecesFrame(benchmark::State& state) {
    const auto cells = static_cast<std::uint16_t>(state.range(0));
    const Core::InstalledRuntime run;
    HeadlessHarness harness(DeviceProfile::ForWindow(375, 667, 160));
    GameObject* canvas = GameObject::Create("Screen");
    canvas->AddComponent<Canvas>();
    GameObject* root = GameObject::Create("Board", canvas->transform());
    root->rectTransform()->SetSizeDelta({343, 0});
    const auto data = BoardOfCells(cells);
    const SnakesAndLaddersBoardLayout layout = SnakesAndLaddersBoardView::Build(
        root->rectTransform(), data, SnakesAndLaddersBoardView::DefaultSettings());
    std::vector<SnakesAndLaddersScreenPlayersController::Mover> movers;
    for (const auto& mover : data.Movers) {
        movers.push_back({mover.From, mover.To, mover.MoverType});
    }
    SnakesAndLaddersScreenPlayersController pieces(layout, root->rectTransform(), movers, {});
    pieces.Build(1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    std::array<std::uint32_t, 5> at{1, 1, 1, 1, 1};
    // Each racer rolls 3 a step; near the end it starts again from cell 1.
    const auto roll = [&](std::uint32_t racer) {
        const std::uint32_t from = at[racer] + 3 >= cells ? 1 : at[racer];
        at[racer] = from + 3;
        if (racer == 0) {
            pieces.MoveUser(at[0], at[0], {});
        } else {
            pieces.MoveEnemy(racer, from, at[racer], at[racer], {});
        }
    };
    int frame = 0;
    for (auto _ : state) {
        // A roll every 18 frames in turn: each piece walks for 1.5 s.
        if (frame % 18 == 0) {
            roll(static_cast<std::uint32_t>(frame / 18 % 5));
        }
        ++frame;
        harness.Step();
    }
    state.SetComplexityN(cells);
}
BENCHMARK(MovingPiecesFrame)
    ->Arg(40)
    ->Arg(400)
    ->Arg(999)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// What the screen builds as it opens, with its canvas off: the board's
// blocks, movers, decor and gifts, the five pieces and the race strip.
void BoardOpening(benchmark::State& state) {
    const auto cells = static_cast<std::uint16_t>(state.range(0));
    const Core::InstalledRuntime run;
    HeadlessHarness harness(DeviceProfile::ForWindow(375, 667, 160));
    const auto data = BoardOfCells(cells);
    const auto settings = SnakesAndLaddersBoardView::DefaultSettings();
    GameObject* canvas = GameObject::Create("Screen");
    canvas->AddComponent<Canvas>()->SetEnabled(false);
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> enemies{{1, 1}, {2, 5}, {3, 9}, {4, 1}};
    for (auto _ : state) {
        GameObject* root = GameObject::Create("Board", canvas->transform());
        root->rectTransform()->SetSizeDelta({343, 0});
        const SnakesAndLaddersBoardLayout layout =
            SnakesAndLaddersBoardView::Build(root->rectTransform(), data, settings);
        SnakesAndLaddersScreenPlayersController pieces(layout, root->rectTransform(), {}, {});
        pieces.Build(1, enemies);
        GameObject* strip = GameObject::Create("Leaderboard", canvas->transform());
        strip->rectTransform()->SetSizeDelta({343, 30});
        auto* leaderboard = strip->AddComponent<SnakesAndLaddersScreenLeaderboard>();
        leaderboard->_root = strip->rectTransform();
        leaderboard->_track = strip->rectTransform();
        leaderboard->Show(cells, 1, enemies, 375, false);
        state.PauseTiming();
        Object::DestroyImmediate(root);
        Object::DestroyImmediate(strip);
        state.ResumeTiming();
    }
    state.SetComplexityN(cells);
}
BENCHMARK(BoardOpening)
    ->Arg(40)
    ->Arg(400)
    ->Arg(999)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
