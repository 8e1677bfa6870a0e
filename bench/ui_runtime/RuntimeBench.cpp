// The shell's per-frame and queue costs: the update provider's frame step for
// 10 to 10,000 subscribers, and a queue draining 100 to 10,000 tasks that
// complete at once.

#include "core/async/VaneQueue.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskCompletionSource.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "ui/runtime/UpdateProvider.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

using namespace Corvane;
using Tallyrun::Utils::UpdateMethod;
using Tallyrun::Utils::UpdateProvider;

namespace {

struct Counter {
    std::uint64_t calls = 0;
    void Tick() { benchmark::DoNotOptimize(++calls); }
};

// A provider with `count` counters subscribed.
UpdateProvider* ProviderWith(std::vector<Counter>& subscribers, std::int64_t count) {
    auto* provider = Engine::GameObject::Create("SceneContext")->AddComponent<UpdateProvider>();
    subscribers.resize(static_cast<std::size_t>(count));
    for (Counter& s : subscribers) {
        provider->SubscribeUpdate(UpdateMethod::Of<&Counter::Tick>(&s));
    }
    return provider;
}

} // namespace

static void BM_UpdateProviderFrameStep(benchmark::State& state) {
    Engine::Gamehost host;
    std::vector<Counter> subscribers;
    UpdateProvider* provider = ProviderWith(subscribers, state.range(0));
    for (auto _ : state) {
        provider->Update();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateProviderFrameStep)->Arg(10)->Arg(1000)->Arg(10000);

// The same walk while one subscriber per frame leaves and comes back through
// the deferred queues.
static void BM_UpdateProviderFrameStepWithChurn(benchmark::State& state) {
    Engine::Gamehost host;
    std::vector<Counter> subscribers;
    UpdateProvider* provider = ProviderWith(subscribers, state.range(0));
    struct Churn {
        UpdateProvider* provider;
        Counter* target;
        void Tick() {
            provider->UnsubscribeUpdate(UpdateMethod::Of<&Counter::Tick>(target));
            provider->SubscribeUpdate(UpdateMethod::Of<&Counter::Tick>(target));
        }
    } churn{provider, &subscribers.front()};
    provider->SubscribeUpdate(UpdateMethod::Of<&Churn::Tick>(&churn));
    for (auto _ : state) {
        provider->Update();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateProviderFrameStepWithChurn)->Arg(10)->Arg(1000)->Arg(10000);

// Tasks are added while the first one holds the queue, then all run in one
// go once it is released.
static void BM_QueueOfInstantTasks(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Tallyrun::Queue::VaneQueue queue;
        Core::Tasks::TaskCompletionSource<> gate;
        queue.AddTask([gate](Core::Tasks::CancellationToken) { return gate.GetTask(); });
        for (int i = 1; i < count; ++i) {
            queue.AddTask([](Core::Tasks::CancellationToken) { return Core::Tasks::CompletedTask(); });
        }
        gate.SetResult();
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
            Core::GamehostMainThreadDispatcher::Drain();
        }
        if (queue.Count() != 0) {
            state.SkipWithError("the queue did not drain");
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QueueOfInstantTasks)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
