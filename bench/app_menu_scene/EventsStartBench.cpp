// Two times of the events as the game runs them, headless on a phone screen
// drawn by the software renderer, over the real project services, the
// game's event modules (the shell's installers) and the shipped files:
// - the events framework's start in start-up: from the end of the step line
//   before it ("avatars") to the end of its own ("events framework"), with
//   one event of each of the six modules cached and their packages on disk,
//   as scripts/sample-events.sh leaves a data folder (its master config
//   names the six events with their packages); and start-up to "startup
//   done" over the same folder beside it;
// - the water sort's event screen: from the press on its banner's play
//   button in the main menu to the end of the first frame that draws the
//   screen, over a folder that `tallyrun-watersort seed` wrote for a player
//   past the intro tutorial.
// Each folder is made once per process with the tree's own tools, and each
// measured run starts from a fresh copy of it in a child process with a
// runtime of its own; the times are wall times.

#include "ChildProcess.h"
#include "app/game_scene/GameSceneSetup.h"
#include "app/menu_scene/MenuSceneSetup.h"
#include "app/scenes/ProjectSceneSetup.h"
#include "app_run/DesktopRun.h"
#include "app_run/SavedProfiles.h"
#include "core/log/CLog.h"
#include "core/log/Logging.h"
#include "engine/SceneTree.h"
#include "menus/main_menu/MainMenuWindowController.h"
#include "ui/runtime/SceneHelper.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

using namespace Corvane;
using namespace Corvane::Tallyrun;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string MainMenu = "WindowsCanvas/MainMenuView(Clone)/";
const std::string WaterSortPlay =
    MainMenu + "Content/Banners/BannerStrip/Viewport/Content/EventBannerHolder/WaterSortBanner/Default/Play";
const std::string WaterSortScreen = "WindowsCanvas/WaterSortEventScreen(Clone)";

// Runs a program of the tree with its arguments; true when it exited 0.
bool RunTool(const std::vector<std::string>& arguments) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// A folder of this process's own, removed when the run ends; Made tells
// whether `make` filled it.
struct ScratchFolder {
    ScratchFolder(const std::string& name, const std::function<bool(const fs::path&)>& make)
        : Path(fs::temp_directory_path() / ("tallyrun-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(Path);
        Made = make(Path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(Path, ignored);
    }
    fs::path Path;
    bool Made = false;
};

// The folder of the six sample events, made once.
const ScratchFolder& SixEventsFolder() {
    static const ScratchFolder folder("six-events", [](const fs::path& out) {
        return RunTool({"/bin/sh", TALLYRUN_SAMPLE_EVENTS_SCRIPT, out.string(), TALLYRUN_BUILD_DIR});
    });
    return folder;
}

// A player past the intro tutorial with the water sort's seeded event, made
// once.
const ScratchFolder& WaterSortFolder() {
    static const ScratchFolder folder("watersort-seeded", [](const fs::path& out) {
        Testing::SaveProfileAfterTheTutorial(out / "persistent");
        fs::create_directories(out / "native");
        return RunTool({TALLYRUN_WATERSORT_TOOL, "seed", out.string(), "--from", TALLYRUN_WATERSORT_DATA});
    });
    return folder;
}

// A copy of `folder` for one run, its own.
fs::path FreshCopy(const fs::path& folder) {
    const fs::path copy = folder.string() + "-run";
    fs::remove_all(copy);
    fs::copy(folder, copy, fs::copy_options::recursive);
    return copy;
}

// The game over `folder` (kept), its menu and game scenes registered;
// `started` turns true at the start-up's "startup done".
Bench::DesktopRun GameOver(const fs::path& folder, bool& started) {
    return Bench::DesktopRun(
        "events-bench", {},
        [](Engine::Gamehost& host) {
            RegisterProjectScenes(
                host, [] { GameUi::BuildGameScene(TALLYRUN_ASSETS); },
                {[] { BuildBootstrapScene(TALLYRUN_ASSETS); }, [] { BuildMenuScene(TALLYRUN_ASSETS); }});
        },
        [&started](const std::string& line) { started = started || line == "startup done"; },
        [](Core::ContextBase& context, ::Corvane::Utils::RoutineManager& routines) {
            GameUi::BindTutorialManager(context, routines);
        },
        folder);
}

// Times `measure` over a fresh copy of `folder` in each iteration: the first
// of its times is the iteration's, and `rest` (if any) is handed all of
// them. The benchmark fails with `unmade` when the folder was not made and
// with `failed` when a run answers no time; true when every run answered.
bool TimeOverFreshCopies(benchmark::State& state, const ScratchFolder& folder, const char* unmade,
                         const char* failed,
                         const std::function<std::vector<double>(const fs::path&)>& measure,
                         const std::function<void(const std::vector<double>&)>& rest = {}) {
    if (!folder.Made) {
        state.SkipWithError(unmade);
        return false;
    }
    for (auto _ : state) {
        const fs::path copy = FreshCopy(folder.Path);
        const std::vector<double> seconds = measure(copy);
        fs::remove_all(copy);
        if (seconds.empty()) {
            state.SkipWithError(failed);
            return false;
        }
        state.SetIterationTime(seconds.front());
        if (rest) {
            rest(seconds);
        }
    }
    return true;
}

// The events line of start-up and start-up to "startup done", in seconds;
// none when start-up did not end.
std::vector<double> EventsStart(const fs::path& folder) {
    return Bench::MeasureInChild(
        [folder] {
            bool done = false;
            std::optional<Clock::time_point> before;
            std::optional<Clock::time_point> after;
            // The step lines' ends are logged under the start-up switch.
            Log::CLog::GetCurrent().SetLogEnabled("[startup]", true);
            const Base::Subscription lines =
                Log::LineWritten().Subscribe([&](Log::LogType, const std::string& text, const std::string&) {
                    if (text == "startup: avatars done") {
                        before = Clock::now();
                    } else if (text == "startup: events framework done") {
                        after = Clock::now();
                    }
                });
            auto run = GameOver(folder, done);
            const auto begin = Clock::now();
            run.Open();
            for (int i = 0; i < 600 && !done; ++i) {
                run.Frame();
            }
            if (!done || !before || !after) {
                return std::vector<double>{};
            }
            return std::vector<double>{std::chrono::duration<double>(*after - *before).count(),
                                       std::chrono::duration<double>(Clock::now() - begin).count()};
        },
        2);
}

void BM_EventsFrameworkStartWithSixEvents(benchmark::State& state) {
    double startup = 0;
    const bool timed = TimeOverFreshCopies(
        state, SixEventsFolder(), "scripts/sample-events.sh failed (are the game and its tools built?)",
        "start-up did not end, or the events line was not logged", EventsStart,
        [&startup](const std::vector<double>& seconds) { startup += seconds[1]; });
    if (timed) {
        state.counters["startup_ms"] =
            benchmark::Counter(startup * 1000.0 / static_cast<double>(state.iterations()));
    }
}

// From the press on the banner's play button to the end of the first frame
// that draws the event screen, in seconds; none when the menu or the screen
// did not show.
std::vector<double> WaterSortScreenFirstFrame(const fs::path& folder) {
    return Bench::MeasureInChild(
        [folder] {
            bool done = false;
            auto run = GameOver(folder, done);
            run.Open();
            std::optional<Engine::Vector2> play;
            for (int i = 0; i < 900 && !play; ++i) {
                run.Frame();
                if (done && SceneHelper::IsMenuScene() &&
                    Menus::MainMenuWindowController::IsMainScreenOnTop()) {
                    // The banner has settled once its strip has laid out.
                    const auto entries = Engine::SceneTree::Describe(run.Host());
                    if (const auto* entry = Engine::SceneTree::Find(entries, WaterSortPlay)) {
                        play = entry->ScreenRect.center();
                    }
                }
            }
            if (!play) {
                return std::vector<double>{};
            }
            for (int i = 0; i < 60; ++i) {
                run.Frame();
            }
            // Only the frames count, not the looks into the tree between them.
            Clock::duration frames{};
            const auto timed = [&] {
                const auto begin = Clock::now();
                run.Frame();
                frames += Clock::now() - begin;
            };
            run.Host().QueuePointer({Engine::PointerInput::Phase::Down, 0, *play});
            timed();
            run.Host().QueuePointer({Engine::PointerInput::Phase::Up, 0, *play});
            timed();
            for (int i = 0; i < 300; ++i) {
                const auto entries = Engine::SceneTree::Describe(run.Host());
                if (Engine::SceneTree::Find(entries, WaterSortScreen) != nullptr) {
                    return std::vector<double>{std::chrono::duration<double>(frames).count()};
                }
                timed();
            }
            return std::vector<double>{};
        },
        1);
}

void BM_WaterSortEventScreenFirstFrame(benchmark::State& state) {
    TimeOverFreshCopies(state, WaterSortFolder(), "tallyrun-watersort seed failed (is it built?)",
                        "the water sort's screen did not show from its banner", WaterSortScreenFirstFrame);
}

} // namespace

BENCHMARK(BM_EventsFrameworkStartWithSixEvents)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaterSortEventScreenFirstFrame)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
