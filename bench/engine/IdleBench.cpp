// What a window's loop costs while nothing on the screen changes, over the
// demo tree for about a second once it is drawn: the share of one core the
// process uses, and the frames it runs. Open-ended, the loop sleeps until something comes;
// counting frames, it runs every one (as every loop did before it could
// sleep). The window opens on the display when there is one, else on SDL's
// dummy driver, which SDL polls every millisecond instead of waiting.

#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/Gamehost.h"
#include "engine/Window.h"
#include "engine/demo/DemoTree.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/resource.h>

using namespace Corvane::Engine;

namespace {

double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Uint32 QuitLater(Uint32, void* host) {
    // From SDL's timer thread, through the main-thread queue, as any
    // other thread's work comes.
    Corvane::Core::GamehostMainThreadDispatcher::EnqueueStatic(
        [host] { static_cast<Gamehost*>(host)->Quit(); });
    return 0;
}

} // namespace

static void IdleLoop(benchmark::State& state) {
    const bool sleeps = state.range(0) == 1;
    if (std::getenv("DISPLAY") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    }
    SDL_InitSubSystem(SDL_INIT_TIMER);
    double cpu = 0, wall = 0;
    int frames = 0;
    std::string driver;
    for (auto _ : state) {
        Gamehost host(DeviceProfile::ForWindow(375, 667, 160));
        Demo::BuildDemoTree();
        auto window = Window::Open("idle", 375, 667);
        window->Attach(host);
        driver = SDL_GetCurrentVideoDriver();
        // The frames that draw the tree first are not part of the idle.
        window->RunLoop(host, 30);
        const int framesBefore = host.frameCount();
        const double cpuBefore = ProcessSeconds();
        const auto start = std::chrono::steady_clock::now();
        if (sleeps) {
            SDL_AddTimer(1000, QuitLater, &host);
            window->RunLoop(host);
        } else {
            window->RunLoop(host, 60);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        cpu += ProcessSeconds() - cpuBefore;
        wall += seconds;
        frames += host.frameCount() - framesBefore;
    }
    state.counters["CPU %"] = wall > 0 ? 100 * cpu / wall : 0;
    state.counters["frames/s"] = wall > 0 ? frames / wall : 0;
    state.SetLabel((sleeps ? "open-ended, " : "every frame, ") + driver);
    SDL_QuitSubSystem(SDL_INIT_TIMER);
}
BENCHMARK(IdleLoop)->ArgName("sleeps")->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(
    benchmark::kMillisecond);
