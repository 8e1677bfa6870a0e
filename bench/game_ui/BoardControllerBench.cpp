// What a frame of a running game's board costs on a 750 × 1334 phone
// screen drawn by the software renderer, on the real game controller, board
// view controller and scroll controller: a frame while the board scrolls to
// its other end and back (0.3 s each way), and a frame while an add scans
// the open cells and the copies appear. Boards of 30, 100 and 300 rows, a
// quarter of their cells open; and the bad cases: boards of up to 10,000
// rows scrolled, and a window resized every frame, each reporting its
// costliest frame. Frames are timed by the wall clock, the main thread's CPU
// per frame in "main CPU ms" and every thread's in "all CPU ms";
// TALLYRUN_RENDER_BANDS sets the band count. The scroll is also drawn on
// the GPU (SDL's offscreen driver: Mesa's EGL where no display is) and
// shown each frame as a window shows it.

#include "FrameCpu.h"
#include "app/demo/BoardSceneObjects.h"
#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/AcceleratedTarget.h"
#include "engine/CanvasSystem.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "game_ui/board/controller/BoardViewController.h"
#include "game_ui/board/scroll/BoardScrollController.h"
#include "game_ui/board/style/BoardStyleProviders.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "session/headless/HeadlessGame.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace Corvane;
using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::GameUi;
using Corvane::Bench::FrameCpu;

namespace {

const Engine::DeviceProfile Phone = Engine::DeviceProfile::ForWindow(750, 1334, 320);
constexpr float Frame = 1.0f / 60.0f;

// The shipped assets, wherever the benchmark is run from.
std::filesystem::path Assets() {
    return TALLYRUN_ASSETS;
}

class ShippedStyle final : public IBoardStyleProviderCreator {
public:
    const std::shared_ptr<IBoardStyleProvider>& GetBoardStyleProvider() override { return _provider; }

private:
    std::shared_ptr<IBoardStyleProvider> _provider = std::make_shared<BoardStyleProviderDefault>(
        ScriptableBoardStyle::Load(Assets() / "settings/board_style.json", Assets() / "board"));
};

// Nine wide; every fourth cell open, so an add copies a quarter of the board.
std::string BoardOfRows(int rows) {
    Gameplay::BoardData::CellList list;
    for (int i = 0; i < rows * 9; ++i) {
        list.push_back(std::make_shared<Gameplay::BoardCellData>(
            static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(1 + i % 9), i % 4 != 0, 0));
    }
    const Gameplay::BoardData data(9, std::move(list), Gameplay::BoardRules(), std::nullopt, std::nullopt,
                                   std::nullopt, 0, Gameplay::MatchSettings::Everything);
    return Gameplay::BoardDataSerializer::SerializeToBase64(data, Gameplay::BoardDataSerializer::NoAddsCount);
}

std::filesystem::path NewDataFolder() {
    static std::atomic<int> next{0};
    auto folder = std::filesystem::temp_directory_path() /
                  ("tallyrun-board-bench-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
    std::filesystem::create_directories(folder);
    return folder;
}

// One game scene with a running game on a board of `rows` rows.
struct RunningBoard {
    Engine::HeadlessHarness Harness{Phone};
    std::filesystem::path Folder = NewDataFolder();
    std::unique_ptr<Gameplay::Headless::HeadlessGame> Game;
    std::unique_ptr<BoardSceneObjects> Objects;

    explicit RunningBoard(int rows) {
        EnterEmptyGameScene(Harness.host());
        Game = std::make_unique<Gameplay::Headless::HeadlessGame>(Folder);
        Objects =
            std::make_unique<BoardSceneObjects>(*Game, std::make_shared<ShippedStyle>(),
                                                BoardTemplates::LoadSprites(Assets()), BoardSceneOptions{});
        // The canvas is laid out in a frame: the cell side comes from it.
        Harness.Step(1, Frame);
        Objects->Start("00000000323", BoardOfRows(rows));
        Harness.Step(40, Frame);
    }
    ~RunningBoard() {
        Objects.reset();
        Game.reset();
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
            Core::GamehostMainThreadDispatcher::Drain();
        }
        std::error_code ignored;
        std::filesystem::remove_all(Folder, ignored);
    }
};

void Count(benchmark::State& state, RunningBoard& board) {
    state.counters["rows"] = static_cast<double>(state.range(0));
    state.counters["views"] = static_cast<double>(board.Objects->ViewController()->Count());
    state.counters["bands"] = static_cast<double>(board.Harness.target().bandCount());
}

} // namespace

// `state.range(1)` 1 draws on the GPU.
static void ScrollingFrame(benchmark::State& state) {
    RunningBoard board(static_cast<int>(state.range(0)));
    std::unique_ptr<Engine::AcceleratedTarget> gpu;
    if (state.range(1) == 1) {
        auto made = Engine::AcceleratedTarget::CreateOffscreen(Phone.width, Phone.height);
        if (!made) {
            state.SkipWithError(("no accelerated renderer: " + made.Error().message).c_str());
            return;
        }
        gpu = std::move(made).Value();
        board.Harness.host().SetRenderTarget(gpu.get());
        state.SetLabel("gpu " + gpu->rendererName());
    }
    BoardScrollController& scroll = board.Objects->Scroll();
    bool scrolling = false;
    auto watch = scroll.SubscribeIsScrollingChanged([&](bool on) { scrolling = on; });
    float target = 0;
    double moving = 0;
    double travel = 0;
    const FrameCpu cpu;
    for (auto _ : state) {
        if (!scrolling) {
            scroll.ScrollTo({0, target});
            target = 1 - target;
        }
        const float before = board.Objects->Tree().ScrollContent->anchoredPosition().y;
        board.Harness.Step(1, Frame);
        if (gpu) {
            gpu->Present();
        }
        moving += scrolling ? 1 : 0;
        travel += std::abs(board.Objects->Tree().ScrollContent->anchoredPosition().y - before);
    }
    cpu.Report(state);
    Count(state, board);
    if (gpu) {
        state.counters["bands"] = 0;
        board.Harness.host().SetRenderTarget(&board.Harness.target());
    }
    // The share of measured frames in which the board was moving.
    state.counters["scrolling"] = moving / static_cast<double>(state.iterations());
    state.counters["travel"] = travel / static_cast<double>(state.iterations());
}
BENCHMARK(ScrollingFrame)
    ->ArgNames({"rows", "gpu"})
    ->ArgsProduct({{30, 100, 300}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The add's scan and appear last about two seconds: every measured frame
// falls inside them.
static void AddAnimationFrame(benchmark::State& state) {
    RunningBoard board(static_cast<int>(state.range(0)));
    board.Game->Controller().OnAddButtonClicked();
    board.Harness.Step(1, Frame);
    const FrameCpu cpu;
    double painted = 0, stored = 0;
    for (auto _ : state) {
        board.Harness.Step(1, Frame);
        painted += static_cast<double>(Engine::CanvasSystem::Current()->paintedPixelsLastFrame());
        stored += static_cast<double>(Engine::CanvasSystem::Current()->storedStepsLastFrame());
    }
    cpu.Report(state);
    // What a frame drew again, and how many of its bottom steps it kept.
    state.counters["painted px"] = painted / static_cast<double>(state.iterations());
    state.counters["stored steps"] = stored / static_cast<double>(state.iterations());
    if (!board.Objects->ViewController()->IsAdditionAnimationActive()) {
        state.SkipWithError("the add animation ended before the last frame");
    }
    Count(state, board);
}
BENCHMARK(AddAnimationFrame)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(90)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A board of 1,000 to 10,000 rows scrolled from end to end and back;
// "worst main CPU ms" is the costliest frame's.
static void LongBoardScrollingFrame(benchmark::State& state) {
    RunningBoard board(static_cast<int>(state.range(0)));
    BoardScrollController& scroll = board.Objects->Scroll();
    bool scrolling = false;
    auto watch = scroll.SubscribeIsScrollingChanged([&](bool on) { scrolling = on; });
    float target = 0;
    FrameCpu cpu;
    for (auto _ : state) {
        if (!scrolling) {
            scroll.ScrollTo({0, target});
            target = 1 - target;
        }
        cpu.Measure([&] { board.Harness.Step(1, Frame); });
    }
    cpu.Report(state);
    Count(state, board);
}
BENCHMARK(LongBoardScrollingFrame)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The window resized before every frame for 300 frames, between a phone's
// portrait and landscape sizes, while the board scrolls.
static void ResizeEveryFrame(benchmark::State& state) {
    RunningBoard board(static_cast<int>(state.range(0)));
    BoardScrollController& scroll = board.Objects->Scroll();
    scroll.ScrollTo({0, 0});
    int frame = 0;
    FrameCpu cpu;
    for (auto _ : state) {
        const int step = frame++ % 40;
        cpu.Measure([&] {
            board.Harness.ApplyDeviceProfile(
                Engine::DeviceProfile::ForWindow(750 - step * 8, 1334 - step * 15, 320));
            board.Harness.Step(1, Frame);
        });
    }
    cpu.Report(state);
    Count(state, board);
}
BENCHMARK(ResizeEveryFrame)->Arg(300)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);
