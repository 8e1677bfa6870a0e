// What a frame of the game window costs while its pointing hand shows a
// booster (the hammer hint's hand bobbing over its button), on the software
// target of a 375 × 667 phone: nothing else on the window moves. "main CPU
// ms" is the main thread's CPU per frame, "all CPU ms" every thread's.

#include "FrameCpu.h"
#include "engine/CanvasSystem.h"
#include "game_ui/window/GameWindowHandAnimations.h"
#include "game_ui_window/WindowFixture.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace Corvane::Tallyrun::GameUi;

static void PointingHandFrame(benchmark::State& state) {
    Testing::WindowFixture f;
    auto window = f.Open();
    f.harness.Step(1);
    f.signals->SendShowHintTooltip(std::string("game_screen_hammer_hint"), 0);
    GameWindowHandAnimations* hands = window->HandAnimations();
    if (hands->Current().Kind != GameWindowHandAnimations::State::Hammer) {
        state.SkipWithError("the hand did not show");
        return;
    }
    f.Seconds(1);
    const Corvane::Bench::FrameCpu cpu;
    for (auto _ : state) {
        f.harness.Step(1);
    }
    cpu.Report(state);
    state.counters["painted px"] =
        static_cast<double>(Corvane::Engine::CanvasSystem::Current()->paintedPixelsLastFrame());
    if (hands->Current().Kind != GameWindowHandAnimations::State::Hammer) {
        state.SkipWithError("the hand went away while measured");
    }
}
BENCHMARK(PointingHandFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
