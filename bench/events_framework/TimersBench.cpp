// One update pass of the events' timers with 10, 100 and 1,000 pending
// timers: every focus change and session start stops each wait and arms a
// fresh one for the time left. The cost should grow linearly with the
// number of timers.

#include "core/runtime/CTime.h"
#include "core/runtime/Runtime.h"
#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "events/framework/timers/EventsTimerBehaviour.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

using Corvane::Tallyrun::Events::Core::EventsTimerBehaviour;

void BM_TimersUpdatePass(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Corvane::Core::Runtime runtime;
    Corvane::Core::Runtime::Scope scope(runtime);
    Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan());
    Corvane::Engine::Gamehost host(Corvane::Engine::DeviceProfile::ForWindow(100, 100, 160));
    EventsTimerBehaviour& timers = EventsTimerBehaviour::Instance();
    std::vector<int> owners(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        timers.SetupTimer(
            Corvane::Core::CTime::Now().AddSeconds(3600 + i),
            EventsTimerBehaviour::TimerCallback{&owners[static_cast<std::size_t>(i)], "Elapsed", [] {}});
    }
    for (auto _ : state) {
        timers.OnSessionStateChanged(Corvane::Platform::VaneSessionState::started);
    }
    benchmark::DoNotOptimize(timers.TimerCount());
    state.SetComplexityN(count);
}

} // namespace

BENCHMARK(BM_TimersUpdatePass)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
