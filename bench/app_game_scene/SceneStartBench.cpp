// How long the game scene takes from its load to the first frame that
// draws the board of a saved game: the scene's context (board view, window
// manager, game window), the controller's start over the real project
// services, and the continued game's board of 30, 100 and 300 rows (a
// quarter of the cells open) drawn by the software renderer on a phone
// screen. Each size runs in a child process (the project context starts once
// per process); the times are the wall times of eight starts.

#include "ChildProcess.h"
#include "app_run/DesktopRun.h"
#include "app/game_scene/GameSceneController.h"
#include "app/game_scene/GameSceneSetup.h"
#include "app/scenes/ProjectSceneSetup.h"
#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"
#include "session/headless/HeadlessGame.h"
#include "ui/runtime/ProjectScenes.h"
#include "ui/runtime/SceneHelper.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>
#include <filesystem>
#include <string>

using namespace Corvane;
using namespace Corvane::Tallyrun;

namespace {

namespace fs = std::filesystem;

// Nine wide; every fourth cell open, the others closed, so the saved game
// counts as started and is continued.
std::string BoardOfRows(int rows) {
    Gameplay::BoardData::CellList list;
    for (int i = 0; i < rows * 9; ++i) {
        list.push_back(std::make_shared<Gameplay::BoardCellData>(static_cast<std::uint32_t>(i),
                                                                 static_cast<std::uint8_t>(1 + (i * 7) % 9),
                                                                 i % 4 != 0, 0));
    }
    const Gameplay::BoardData data(9, std::move(list), Gameplay::BoardRules(), std::nullopt, std::nullopt,
                                   std::nullopt, 0, Gameplay::MatchSettings::Everything);
    return Gameplay::BoardDataSerializer::SerializeToBase64(data, Gameplay::BoardDataSerializer::NoAddsCount);
}

GameUi::GameSceneController* StartedScene() {
    auto* scene = dynamic_cast<GameUi::GameSceneController*>(BaseSceneController::ActualSceneController());
    return scene && scene->IsStarted() ? scene : nullptr;
}

// The whole game over a data folder that holds a saved default game, the
// game scene started from the menu scene as its start continues it.
class Run {
public:
    explicit Run(int rows)
        : _run(
              "scene-bench-" + std::to_string(rows),
              [rows](const fs::path& persistent) {
                  Gameplay::Headless::HeadlessGame game(persistent);
                  game.StartDefaultGame("00000000323", BoardOfRows(rows));
                  game.RunUntilIdle();
                  game.FlushSaves();
              },
              [](Engine::Gamehost& host) { RegisterProjectScenes(host, [] { GameUi::BuildGameScene(TALLYRUN_ASSETS); }); }) {
        for (int i = 0; i < 600 && !SceneHelper::IsMenuScene(); ++i) {
            Frame();
        }
        Frame();
        Frame();
        SceneHelper::LoadScene(ProjectScenes::Game, GameStartPlacement::mainScreen);
        for (int i = 0; i < 600 && !StartedScene(); ++i) {
            Frame();
        }
    }

    bool InGame() const { return StartedScene() != nullptr; }
    void Frame() { _run.Frame(); }

private:
    Bench::DesktopRun _run;
};

constexpr int Starts = 8;

// The seconds of each start, or none when the scene did not start. Runs in
// a child process: the project context starts once per process.
std::vector<double> MeasureStarts(int rows) {
    Run run(rows);
    std::vector<double> seconds;
    if (!run.InGame()) {
        return seconds;
    }
    for (int i = 0; i < Starts; ++i) {
        SceneHelper::LoadScene(ProjectScenes::Menu);
        run.Frame();
        run.Frame();
        const auto begin = std::chrono::steady_clock::now();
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

void BM_GameSceneStartToFirstBoardFrame(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::vector<double> seconds = Bench::MeasureInChild([rows] { return MeasureStarts(rows); }, Starts);
    if (seconds.empty()) {
        state.SkipWithError("the game scene did not start");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        state.SetIterationTime(seconds[i++ % seconds.size()]);
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}

} // namespace

// Each size starts the game in a process of its own; the times are the wall
// times of its starts.
BENCHMARK(BM_GameSceneStartToFirstBoardFrame)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(Starts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
