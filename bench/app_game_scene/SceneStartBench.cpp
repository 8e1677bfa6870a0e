// Two start-up times of the game, headless on a phone screen drawn by the
// software renderer, over the real project services and the shipped files:
// - from loading the first scene to the project context's "startup done":
//   consent from the desktop device and the five start-up steps, over a
//   fresh data folder, and over the folder a first start left (a second
//   start: the saves and the device's files are read, not made);
// - from the game scene's load to the first frame that draws the board of a
//   saved game: the scene's context (board view, window manager, game
//   window), the controller's start, and the continued game's board of 30,
//   100 and 300 rows (a quarter of the cells open); and the same for the
//   intro tutorial's scene, whose board and window are fixed.
// - from loading the first scene to "startup done" with an events cache
//   ("master_config") of 1 GB, a sparse file, against a normal start: the
//   start must cost no more than 100 ms and 10 MB of peak memory more.
// Every measured run is a process of its own (a child) with a runtime of its
// own; the times are wall times.

#include "ChildProcess.h"
#include "app/context/ProjectServices.h"
#include "app/game_scene/GameSceneController.h"
#include "app/game_scene/GameSceneSetup.h"
#include "app/scenes/ProjectSceneSetup.h"
#include "app_run/DesktopRun.h"
#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"
#include "session/headless/HeadlessGame.h"
#include "session/preparation/GameManager.h"
#include "ui/runtime/ProjectScenes.h"
#include "ui/runtime/SceneHelper.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace Corvane;
using namespace Corvane::Tallyrun;

namespace {

namespace fs = std::filesystem;

// Nine wide; every fourth cell open, the others closed, so the saved game
// counts as started and is continued.
std::string BoardOfRows(int rows) {
    Gameplay::BoardData::CellList list;
    for (int i = 0; i < rows * 9; ++i) {
        list.push_back(std::make_shared<Gameplay::BoardCellData>(
            static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(1 + (i * 7) % 9), i % 4 != 0, 0));
    }
    const Gameplay::BoardData data(9, std::move(list), Gameplay::BoardRules(), std::nullopt, std::nullopt,
                                   std::nullopt, 0, Gameplay::MatchSettings::Everything);
    return Gameplay::BoardDataSerializer::SerializeToBase64(data, Gameplay::BoardDataSerializer::NoAddsCount);
}

GameUi::GameSceneController* StartedScene() {
    auto* scene = dynamic_cast<GameUi::GameSceneController*>(BaseSceneController::ActualSceneController());
    return scene && scene->IsStarted() ? scene : nullptr;
}

// The whole game over a fresh data folder, or one that holds a saved
// default game of `savedRows` rows, or the kept `dataFolder` of an earlier
// run; `progress` is told the start-up steps.
class Run {
public:
    explicit Run(std::optional<int> savedRows, std::function<void(const std::string&)> progress = {},
                 std::optional<fs::path> dataFolder = std::nullopt)
        : _run(
              "scene-bench-" + std::to_string(savedRows.value_or(0)),
              [savedRows](const fs::path& persistent) {
                  if (!savedRows) {
                      return;
                  }
                  Gameplay::Headless::HeadlessGame game(persistent);
                  game.StartDefaultGame("00000000323", BoardOfRows(*savedRows));
                  game.RunUntilIdle();
                  game.FlushSaves();
              },
              [](Engine::Gamehost& host) {
                  RegisterProjectScenes(host, [] { GameUi::BuildGameScene(TALLYRUN_ASSETS); });
              },
              std::move(progress),
              [](Core::ContextBase& context, ::Corvane::Utils::RoutineManager& routines) {
                  GameUi::BindTutorialManager(context, routines);
              },
              std::move(dataFolder)) {}

    // Loads the first scene, then runs frames until `done` or for 600 frames;
    // false when `done` never came.
    bool Open(const std::function<bool()>& done) {
        _run.Open();
        for (int i = 0; i < 600 && !done(); ++i) {
            Frame();
        }
        return done();
    }
    bool InGame() const { return StartedScene() != nullptr; }
    void Frame() { _run.Frame(); }

private:
    Bench::DesktopRun _run;
};

// The seconds from loading the first scene to "startup done" in a child
// process, over `dataFolder` when given (kept, and left once the game scene a
// new player reaches has started); none when start-up did not end.
std::vector<double> StartupSeconds(std::optional<fs::path> dataFolder = std::nullopt) {
    return Bench::MeasureInChild(
        [dataFolder] {
            bool done = false;
            Run run(
                std::nullopt, [&done](const std::string& line) { done = done || line == "startup done"; },
                dataFolder);
            const auto begin = std::chrono::steady_clock::now();
            if (!run.Open([&done] { return done; })) {
                return std::vector<double>{};
            }
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            // A kept folder is left as a player leaves it: in the first game scene.
            for (int i = 0; dataFolder && i < 600 && !run.InGame(); ++i) {
                run.Frame();
            }
            return std::vector<double>{seconds};
        },
        1);
}

void BM_StartupToStartupDone(benchmark::State& state) {
    for (auto _ : state) {
        const std::vector<double> seconds = StartupSeconds();
        if (seconds.empty()) {
            state.SkipWithError("start-up did not end");
            return;
        }
        state.SetIterationTime(seconds.front());
    }
}

// A second start: over the data folder that a first start (unmeasured) left.
void BM_SecondStartupToStartupDone(benchmark::State& state) {
    const fs::path folder =
        fs::temp_directory_path() / ("tallyrun-second-start-" + std::to_string(::getpid()));
    for (auto _ : state) {
        fs::remove_all(folder);
        std::vector<double> seconds = StartupSeconds(folder);
        if (!seconds.empty()) {
            seconds = StartupSeconds(folder);
        }
        if (seconds.empty()) {
            fs::remove_all(folder);
            state.SkipWithError("start-up did not end");
            return;
        }
        state.SetIterationTime(seconds.front());
    }
    fs::remove_all(folder);
}

// The events module's cache of the live-ops config, beside the persistent
// folder.
fs::path EventsCacheOf(const fs::path& persistent) {
    return persistent.parent_path() / "CorvaneData" / "resources" / "ops" / "com.corvane.events.core" /
           "master_config";
}

// Seconds to "startup done" and the child's peak memory in megabytes, with
// an events cache of `megabytes` (0: none); none when start-up did not end.
std::vector<double> StartupWithEventsCache(std::int64_t megabytes) {
    return Bench::MeasureInChild(
        [megabytes] {
            bool done = false;
            Bench::DesktopRun run(
                "events-cache-bench-" + std::to_string(megabytes),
                [megabytes](const fs::path& persistent) {
                    if (megabytes == 0) {
                        return;
                    }
                    const fs::path cache = EventsCacheOf(persistent);
                    fs::create_directories(cache.parent_path());
                    { std::ofstream(cache) << ""; }
                    // Sparse: the benchmark's folder takes no room for it.
                    fs::resize_file(cache, static_cast<std::uintmax_t>(megabytes) * 1024 * 1024);
                },
                [](Engine::Gamehost& host) {
                    RegisterProjectScenes(host, [] { GameUi::BuildGameScene(TALLYRUN_ASSETS); });
                },
                [&done](const std::string& line) { done = done || line == "startup done"; },
                [](Core::ContextBase& context, ::Corvane::Utils::RoutineManager& routines) {
                    GameUi::BindTutorialManager(context, routines);
                });
            const auto begin = std::chrono::steady_clock::now();
            run.Open();
            for (int i = 0; i < 600 && !done; ++i) {
                run.Frame();
            }
            if (!done) {
                return std::vector<double>{};
            }
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            return std::vector<double>{seconds, static_cast<double>(usage.ru_maxrss) / 1024.0};
        },
        2);
}

void BM_StartupWithEventsCacheOfMegabytes(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        const std::vector<double> measured = StartupWithEventsCache(state.range(0));
        if (measured.empty()) {
            state.SkipWithError("start-up did not end");
            return;
        }
        state.SetIterationTime(measured[0]);
        peak = std::max(peak, measured[1]);
    }
    state.counters["peak_MB"] = peak;
}

constexpr int Starts = 8;

// The seconds of each start from the menu to the game scene's first drawn
// frame, the game prepared by `prepare` before each; none when the scene
// did not start.
std::vector<double> MeasureSceneStarts(int rows, const std::function<void()>& prepare) {
    Run run(rows);
    std::vector<double> seconds;
    // A new player's start-up ends in the tutorial's game scene.
    if (!run.Open([&run] { return run.InGame(); })) {
        return seconds;
    }
    for (int i = 0; i < Starts; ++i) {
        SceneHelper::LoadScene(ProjectScenes::Menu);
        run.Frame();
        run.Frame();
        const auto begin = std::chrono::steady_clock::now();
        prepare();
        SceneHelper::LoadScene(ProjectScenes::Game);
        int frames = 0;
        while (!run.InGame() && frames < 60) {
            run.Frame();
            ++frames;
        }
        // The frame after the start draws the board.
        run.Frame();
        if (frames >= 60) {
            return {};
        }
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    return seconds;
}

// Reports the scene starts measured by `measure` in a child process as the
// iterations' times.
void ReportSceneStarts(benchmark::State& state, const std::function<std::vector<double>()>& measure) {
    const std::vector<double> seconds = Bench::MeasureInChild(measure, Starts);
    if (seconds.empty()) {
        state.SkipWithError("the game scene did not start");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        state.SetIterationTime(seconds[i++ % seconds.size()]);
    }
}

// The menu's start continues the saved default game of the run's rows.
void BM_GameSceneStartToFirstBoardFrame(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    ReportSceneStarts(state, [rows] {
        return MeasureSceneStarts(rows, [] {
            if (const auto games = FindService<Gameplay::GameManager>()) {
                games->PrepareGame(Gameplay::GameType::Default);
            }
        });
    });
    state.counters["rows"] = static_cast<double>(rows);
}

// The intro tutorial's scene: its fixed board of 15 cells and the tutorial
// window in place of the game window; nothing in it grows with input.
void BM_TutorialSceneStartToFirstFrame(benchmark::State& state) {
    ReportSceneStarts(state, [] {
        return MeasureSceneStarts(30, [] {
            if (const auto games = FindService<Gameplay::GameManager>()) {
                games->PrepareTutorial();
            }
        });
    });
}

} // namespace

BENCHMARK(BM_StartupToStartupDone)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SecondStartupToStartupDone)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_StartupWithEventsCacheOfMegabytes)
    ->Arg(0)
    ->Arg(1024)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Each size starts the game in a process of its own; the times are the wall
// times of its starts.
BENCHMARK(BM_GameSceneStartToFirstBoardFrame)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(Starts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TutorialSceneStartToFirstFrame)
    ->Iterations(Starts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
