// How long the menu scene takes from its load to the first frame that draws
// the main menu: the scene's context (the windows manager, the menus'
// templates and pictures, the services), the controller's start over the
// real project services and the main menu's first frame, drawn by the
// software renderer on a phone screen. Cold is the first menu scene of a
// process (start-up's own), warm the later ones, loaded from the game
// scene. The player has played the tutorial: a new player's first start
// goes to the tutorial's game scene, not the menu. The run goes in a child
// process with a runtime of its own; the times are wall times from the start
// of the frame at whose end the scene loads.

#include "ChildProcess.h"
#include "app/menu_scene/MenuSceneSetup.h"
#include "app/scenes/ProjectSceneSetup.h"
#include "app_run/DesktopRun.h"
#include "app_run/SavedProfiles.h"
#include "menus/main_menu/MainMenuWindowController.h"
#include "ui/runtime/ProjectScenes.h"
#include "ui/runtime/SceneHelper.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

using namespace Corvane;
using namespace Corvane::Tallyrun;

namespace {

using Clock = std::chrono::steady_clock;

class Run {
public:
    Run()
        : _run("menu-bench", Testing::SaveProfileAfterTheTutorial, [](Engine::Gamehost& host) {
              RegisterProjectScenes(
                  host, {},
                  {[] { BuildBootstrapScene(TALLYRUN_ASSETS); }, [] { BuildMenuScene(TALLYRUN_ASSETS); }});
          }) {
        _loaded = _run.Host().sceneLoaded().Subscribe([this](Engine::Scene scene, Engine::LoadSceneMode) {
            if (scene.name == "Menu") {
                _loadFrameBegin = _frameBegin;
            }
        });
        _run.Open();
    }

    void Frame() {
        _frameBegin = Clock::now();
        _run.Frame();
    }
    // Seconds from the start of the frame that loaded the menu scene to the
    // end of the first frame that drew the main menu; none without one.
    std::optional<double> UntilMainMenuDrawn() {
        for (int frames = 0; frames < 900; ++frames) {
            Frame();
            if (SceneHelper::IsMenuScene() && Menus::MainMenuWindowController::IsMainScreenOnTop()) {
                // The frame after the open draws it.
                Frame();
                return std::chrono::duration<double>(Clock::now() - _loadFrameBegin).count();
            }
        }
        return std::nullopt;
    }

private:
    Bench::DesktopRun _run;
    Base::Subscription _loaded;
    Clock::time_point _frameBegin = Clock::now();
    Clock::time_point _loadFrameBegin = Clock::now();
};

constexpr int WarmStarts = 8;

// The cold start first, then the warm ones; empty when a start failed.
std::vector<double> MeasureStarts() {
    Run run;
    std::vector<double> seconds;
    const auto cold = run.UntilMainMenuDrawn();
    if (!cold) {
        return {};
    }
    seconds.push_back(*cold);
    for (int i = 0; i < WarmStarts; ++i) {
        SceneHelper::LoadScene(ProjectScenes::Game);
        run.Frame();
        run.Frame();
        SceneHelper::LoadScene(ProjectScenes::Menu);
        const auto warm = run.UntilMainMenuDrawn();
        if (!warm) {
            return {};
        }
        seconds.push_back(*warm);
    }
    return seconds;
}

// The starts, measured once in a child process for both benchmarks.
const std::vector<double>& Starts() {
    static const std::vector<double> seconds = Bench::MeasureInChild(MeasureStarts, 1 + WarmStarts);
    return seconds;
}

void BM_MenuSceneStartToFirstMenuFrameCold(benchmark::State& state) {
    const std::vector<double>& seconds = Starts();
    if (seconds.empty()) {
        state.SkipWithError("the main menu did not show");
        return;
    }
    for (auto _ : state) {
        state.SetIterationTime(seconds.front());
    }
}

void BM_MenuSceneStartToFirstMenuFrameWarm(benchmark::State& state) {
    const std::vector<double>& seconds = Starts();
    if (seconds.empty()) {
        state.SkipWithError("the main menu did not show");
        return;
    }
    std::size_t i = 1;
    for (auto _ : state) {
        state.SetIterationTime(seconds[i]);
        i = i + 1 < seconds.size() ? i + 1 : 1;
    }
}

} // namespace

BENCHMARK(BM_MenuSceneStartToFirstMenuFrameCold)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuSceneStartToFirstMenuFrameWarm)
    ->Iterations(WarmStarts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
