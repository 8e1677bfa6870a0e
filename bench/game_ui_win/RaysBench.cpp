// What a frame of the result window costs once it has appeared and its rays
// turn behind the score, on the software target of a 375 × 667 phone. Frames
// are timed by the wall clock; "main CPU ms" is the main thread's CPU per
// frame and "all CPU ms" every thread's (the drawing bands').

#include "FrameCpu.h"
#include "WinScreenFixture.h"
#include "engine/CanvasSystem.h"

#include <benchmark/benchmark.h>

using namespace Corvane::Tallyrun::GameUi;

static void ResultRaysFrame(benchmark::State& state) {
    Testing::WinScreenScene scene;
    WinScreenSettings settings = Testing::MakeSettings(true, Corvane::Tallyrun::Gameplay::GameType::Default);
    if (!scene.Open(settings) || !scene.controller->IsSubscribed()) {
        state.SkipWithError("the result window did not appear");
        return;
    }
    scene.Seconds(1);
    const float before = scene.View()->_raysParent->localEulerAngles().z;
    const Corvane::Bench::FrameCpu cpu;
    for (auto _ : state) {
        scene.Frames(1);
    }
    cpu.Report(state);
    state.counters["painted px"] =
        static_cast<double>(Corvane::Engine::CanvasSystem::Current()->paintedPixelsLastFrame());
    if (scene.View()->_raysParent->localEulerAngles().z == before) {
        state.SkipWithError("the rays did not turn");
    }
}
BENCHMARK(ResultRaysFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
