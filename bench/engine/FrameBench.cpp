// Frame time of large UI trees on the software renderer: a whole frame
// (layout, rect checks, drawing into a phone-sized offscreen target) and the
// layout pass alone, for trees of 1,000 to 10,000 drawn cells.

#include <benchmark/benchmark.h>

#include "engine/HeadlessHarness.h"
#include "engine/demo/DemoTree.h"

using namespace Corvane::Engine;

static void BM_Frame(benchmark::State& state) {
    HeadlessHarness h(DeviceProfile::ForWindow(750, 1334, 320));
    Demo::BuildLargeTree(static_cast<int>(state.range(0)));
    h.Step();
    for (auto _ : state) {
        h.Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["nodes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

static void BM_LayoutOnly(benchmark::State& state) {
    Gamehost host(DeviceProfile::ForWindow(750, 1334, 320));
    Demo::BuildLargeTree(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        host.LayoutAll();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LayoutOnly)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
