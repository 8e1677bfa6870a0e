// What a frame of a large UI tree costs, on a phone-sized screen: an
// unchanged frame (engine work alone, and with the pixels drawn into an
// offscreen target), a frame after 1% of the nodes moved, a forced layout of
// the whole tree, and a 300-row board scrolled every frame, drawn in
// software and on the GPU (SDL's offscreen driver: Mesa's EGL where no
// display is). Trees of 1,000 to 10,000 drawn cells. "Time" is the wall
// clock, "CPU" the main thread's; "all CPU" counts every thread (the
// software bands, the GPU driver's own).

#include "FrameCpu.h"
#include "engine/AcceleratedTarget.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/demo/DemoTree.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace Corvane::Engine;

namespace {

const DeviceProfile Phone = DeviceProfile::ForWindow(750, 1334, 320);

void CountNodes(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["nodes"] = static_cast<double>(state.range(0));
}

// Every hundredth cell of the large tree.
std::vector<RectTransform*> OnePercent(GameObject* canvas) {
    std::vector<RectTransform*> cells;
    Transform* list = canvas->transform()->GetChild(0);
    int i = 0;
    for (int r = 0; r < list->childCount(); ++r) {
        Transform* row = list->GetChild(r);
        for (int c = 0; c < row->childCount(); ++c, ++i) {
            if (i % 100 == 0) {
                cells.push_back(static_cast<RectTransform*>(row->GetChild(c)));
            }
        }
    }
    return cells;
}

} // namespace

// Nothing changed since the last frame; no drawing target.
static void UnchangedFrame(benchmark::State& state) {
    Gamehost host(Phone);
    Demo::BuildLargeTree(static_cast<int>(state.range(0)));
    host.StepFrames(2, 1.0f / 60);
    for (auto _ : state) {
        host.Step(1.0f / 60);
    }
    CountNodes(state);
}
BENCHMARK(UnchangedFrame)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same with every cell's pixels drawn into an offscreen target.
static void UnchangedFrameDrawn(benchmark::State& state) {
    HeadlessHarness h(Phone);
    Demo::BuildLargeTree(static_cast<int>(state.range(0)));
    h.Step(2);
    for (auto _ : state) {
        h.Step();
    }
    CountNodes(state);
}
BENCHMARK(UnchangedFrameDrawn)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

// 1% of the cells are pushed aside before each frame; layout puts them back.
static void OnePercentMoved(benchmark::State& state) {
    Gamehost host(Phone);
    GameObject* canvas = Demo::BuildLargeTree(static_cast<int>(state.range(0)));
    host.StepFrames(2, 1.0f / 60);
    const std::vector<RectTransform*> moved = OnePercent(canvas);
    for (auto _ : state) {
        for (RectTransform* rt : moved) {
            rt->SetAnchoredPosition(rt->anchoredPosition() + Vector2{3, 0});
        }
        host.Step(1.0f / 60);
    }
    CountNodes(state);
}
BENCHMARK(OnePercentMoved)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Layout of the whole tree, forced, as every frame once did it.
static void FullLayout(benchmark::State& state) {
    Gamehost host(Phone);
    Demo::BuildLargeTree(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        host.LayoutAll();
    }
    CountNodes(state);
}
BENCHMARK(FullLayout)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A 300-row board (2,700 cells) in a scroll rect showing 15 rows, moved a
// little every frame and drawn into an offscreen target: in software, or
// on the GPU and shown (`state.range(0)` 1) as a window shows its frames.
static void BoardScroll(benchmark::State& state) {
    HeadlessHarness h(Phone);
    std::unique_ptr<AcceleratedTarget> gpu;
    if (state.range(0) == 1) {
        auto made = AcceleratedTarget::CreateOffscreen(Phone.width, Phone.height);
        if (!made) {
            state.SkipWithError(("no accelerated renderer: " + made.Error().message).c_str());
            return;
        }
        gpu = std::move(made).Value();
        h.host().SetRenderTarget(gpu.get());
        state.SetLabel("gpu " + gpu->rendererName());
    } else {
        state.SetLabel("software, " + std::to_string(h.target().bandCount()) + " bands");
    }
    ScrollRect* scroll = Demo::BuildScrollBoard(300, 15);
    h.Step(2);
    float position = 1;
    const Corvane::Bench::FrameCpu cpu;
    for (auto _ : state) {
        position -= 0.001f;
        if (position < 0) {
            position = 1;
        }
        scroll->SetNormalizedPosition({0, position});
        h.Step();
        if (gpu) {
            gpu->Present();
        }
    }
    cpu.Report(state);
    state.counters["cells"] = 2700;
    h.host().SetRenderTarget(&h.target());
}
BENCHMARK(BoardScroll)->ArgName("gpu")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same board scrolled with no drawing target: layout and draw list only.
static void BoardScrollEngineOnly(benchmark::State& state) {
    Gamehost host(Phone);
    ScrollRect* scroll = Demo::BuildScrollBoard(300, 15);
    host.StepFrames(2, 1.0f / 60);
    float position = 1;
    for (auto _ : state) {
        position -= 0.001f;
        if (position < 0) {
            position = 1;
        }
        scroll->SetNormalizedPosition({0, position});
        host.Step(1.0f / 60);
    }
    state.counters["cells"] = 2700;
}
BENCHMARK(BoardScrollEngineOnly)->Unit(benchmark::kMicrosecond);
