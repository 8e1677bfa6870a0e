// What a frame of the result window costs once it has appeared and its rays
// turn behind the score, on the software target of a 375 × 667 phone. Frames
// are timed by the wall clock; "main CPU ms" is the main thread's CPU per
// frame and "all CPU ms" every thread's (the drawing bands').

#include "WinScreenFixture.h"
#include "engine/CanvasSystem.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <sys/resource.h>

using namespace Corvane::Tallyrun::GameUi;

namespace {

double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

} // namespace

static void ResultRaysFrame(benchmark::State& state) {
    Testing::WinScreenScene scene;
    WinScreenSettings settings = Testing::MakeSettings(true, Corvane::Tallyrun::Gameplay::GameType::Default);
    if (!scene.Open(settings) || !scene.controller->IsSubscribed()) {
        state.SkipWithError("the result window did not appear");
        return;
    }
    scene.Seconds(1);
    const float before = scene.View()->_raysParent->localEulerAngles().z;
    const double cpuBefore = ProcessSeconds();
    const double mainBefore = ThreadSeconds();
    for (auto _ : state) {
        scene.Frames(1);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["main CPU ms"] = (ThreadSeconds() - mainBefore) * 1000 / frames;
    state.counters["all CPU ms"] = (ProcessSeconds() - cpuBefore) * 1000 / frames;
    state.counters["painted px"] = static_cast<double>(Corvane::Engine::CanvasSystem::Current()->paintedPixelsLastFrame());
    if (scene.View()->_raysParent->localEulerAngles().z == before) {
        state.SkipWithError("the rays did not turn");
    }
}
BENCHMARK(ResultRaysFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
