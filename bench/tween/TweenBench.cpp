// The tween pass of one frame with many running tweens (anchored positions,
// alphas, scales, and one sequence of two tweens for every ten items), and
// the cost of making and killing tweens, for 1,000 to 10,000 items. The pass
// also counts the heap allocations it makes (there should be none).

#include "CountingAllocator.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace Corvane::Engine;

namespace {

constexpr int NodeCount = 1000;
constexpr float FrameSeconds = 1.0f / 60.0f;

struct AnimatedNodes {
    AnimatedNodes() : host(DeviceProfile::ForWindow(750, 1334, 320)) {
        for (int i = 0; i < NodeCount; ++i) {
            RectTransform* rt = GameObject::Create("Node")->rectTransform();
            nodes.push_back(rt);
            groups.push_back(rt->gameObject()->AddComponent<CanvasGroup>());
        }
    }
    // `count` items: a tenth of them sequences, the rest single tweens, all
    // looping so that every frame moves every one of them.
    void AddRunning(int count) {
        for (int i = 0; i < count; ++i) {
            RectTransform* rt = nodes[static_cast<std::size_t>(i % NodeCount)];
            CanvasGroup* group = groups[static_cast<std::size_t>(i % NodeCount)];
            const float duration = 0.5f + 0.001f * static_cast<float>(i % 500);
            switch (i % 10) {
            case 0: {
                Sequence s = Tweens::NewSequence();
                s.Append(Tweens::AnchoredPosition(rt, {100, 50}, duration))
                    .Join(Tweens::LocalScale(rt, 1.5f, duration / 2).SetEase(Ease::OutBack))
                    .SetLoops(-1, LoopType::Yoyo);
                break;
            }
            case 1:
            case 2:
            case 3:
                Tweens::AnchoredPosition(rt, {200, -80}, duration).SetLoops(-1, LoopType::Yoyo);
                break;
            case 4:
            case 5:
            case 6:
                Tweens::Alpha(group, 0, duration).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
                break;
            default:
                Tweens::LocalScale(rt, 0.5f, duration).SetEase(Ease::OutCubic).SetLoops(-1, LoopType::Yoyo);
                break;
            }
        }
    }

    Gamehost host;
    std::vector<RectTransform*> nodes;
    std::vector<CanvasGroup*> groups;
};

} // namespace

static void BM_TweenPass(benchmark::State& state) {
    AnimatedNodes scene;
    scene.AddRunning(static_cast<int>(state.range(0)));
    TweenRunner& runner = scene.host.tweens();
    runner.Advance(FrameSeconds, FrameSeconds); // every tween has started
    const long before = Corvane::Bench::Allocations();
    for (auto _ : state) {
        runner.Advance(FrameSeconds, FrameSeconds);
    }
    const long allocations = Corvane::Bench::Allocations() - before;
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["slots"] = static_cast<double>(runner.SlotsInUse());
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TweenPass)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The whole frame with no drawing target: the pass plus the rest of the loop.
static void BM_FrameWithTweens(benchmark::State& state) {
    AnimatedNodes scene;
    scene.AddRunning(static_cast<int>(state.range(0)));
    scene.host.Step(FrameSeconds);
    for (auto _ : state) {
        scene.host.Step(FrameSeconds);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithTweens)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void BM_CreateAndKill(benchmark::State& state) {
    AnimatedNodes scene;
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Tween> made;
    made.reserve(count);
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            made.push_back(Tweens::AnchoredPosition(scene.nodes[i % NodeCount], {10, 10}, 1)
                               .SetEase(Ease::OutQuad)
                               .OnComplete([] {}));
        }
        for (Tween& t : made) {
            t.Kill();
        }
        made.clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CreateAndKill)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
