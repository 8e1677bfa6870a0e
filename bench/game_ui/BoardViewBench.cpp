// What the board costs on a 750 × 1334 phone screen drawn by the software
// renderer: a still frame, a frame scrolled by a little every frame, a frame
// with the visible cells scanning, making the views (the board view takes
// them from its pool after the first time), and unselecting every cell.
// Boards of 270, 2,700 and 10,000 cells (30 to about 1,100 rows). Frames
// are timed by the wall clock (the frame budget is wall time; the target
// draws its bands of rows on worker threads), CPU shown beside it;
// TALLYRUN_RENDER_BANDS sets the band count.

#include "board/model/BoardCellData.h"
#include "engine/HeadlessHarness.h"
#include "engine/ScrollRect.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/style/BoardStyleProviders.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "game_ui/board/view/BoardCellsView.h"
#include "game_ui/board/view/BoardView.h"

#include <benchmark/benchmark.h>
#include <filesystem>

using namespace Corvane;
using namespace Corvane::Tallyrun::GameUi;

namespace {

const Engine::DeviceProfile Phone = Engine::DeviceProfile::ForWindow(750, 1334, 320);

// The shipped assets, wherever the benchmark is run from.
std::filesystem::path Assets() {
    return TALLYRUN_ASSETS;
}

std::vector<Tallyrun::Gameplay::BoardCellPtr> Cells(int count) {
    std::vector<Tallyrun::Gameplay::BoardCellPtr> cells;
    for (int i = 0; i < count; ++i) {
        cells.push_back(std::make_shared<Tallyrun::Gameplay::BoardCellData>(
            static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(1 + i % 9), i % 4 == 0, 0));
    }
    return cells;
}

struct Board {
    Engine::HeadlessHarness Harness{Phone};
    BoardCellsView View;

    explicit Board(int count)
        : View(std::make_shared<BoardStyleProviderDefault>(
                   ScriptableBoardStyle::Load(Assets() / "settings/board_style.json", Assets() / "board")),
               nullptr) {
        View.CreateViews(Cells(count));
        Harness.Step(2);
    }
};

void Count(benchmark::State& state) {
    state.counters["cells"] = static_cast<double>(state.range(0));
}

void CountFrame(benchmark::State& state, Board& board) {
    Count(state);
    state.counters["bands"] = static_cast<double>(board.Harness.target().bandCount());
}

} // namespace

static void StillFrame(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        board.Harness.Step();
    }
    CountFrame(state, board);
}
BENCHMARK(StillFrame)->Arg(270)->Arg(2700)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

static void ScrolledFrame(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)));
    float position = 1;
    for (auto _ : state) {
        position = position <= 0 ? 1 : position - 0.001f;
        board.View.Scroll()->SetNormalizedPosition({0, position});
        board.Harness.Step();
    }
    CountFrame(state, board);
}
BENCHMARK(ScrolledFrame)->Arg(270)->Arg(2700)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

// The first screen's cells (15 rows) scan over and over.
static void ScanningFrame(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)));
    const std::size_t visible =
        std::min<std::size_t>(board.View.Cells().size(), 15 * BoardCellsView::Columns);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 30 == 0) {
            for (std::size_t i = 0; i < visible; ++i) {
                board.View.Cells()[i]->Scanning(false, 0.05f * static_cast<float>(i % 9));
            }
        }
        board.Harness.Step();
    }
    CountFrame(state, board);
}
BENCHMARK(ScanningFrame)->Arg(270)->Arg(2700)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

static void CreateViews(benchmark::State& state) {
    Board board(0);
    const auto cells = Cells(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        board.View.CreateViews(cells);
        board.Harness.Step();
    }
    Count(state);
}
BENCHMARK(CreateViews)->Arg(270)->Arg(2700)->Arg(10000)->Unit(benchmark::kMillisecond);

static void UnselectAll(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        board.View.Board().UnselectAll(false);
    }
    Count(state);
}
BENCHMARK(UnselectAll)->Arg(270)->Arg(2700)->Arg(10000)->Unit(benchmark::kMicrosecond);
