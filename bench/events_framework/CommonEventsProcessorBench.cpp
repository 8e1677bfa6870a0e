// One dispatch of 10, 100 and 1,000 configured events to a common event
// processor: the first creates every instance, every later one updates
// each instance in place. One pass over the list per dispatch, so both
// should grow linearly with the configurations.

#include "events_framework/FakeCommonEventModule.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Events::Core;

std::vector<Records::MasterConfigEvent> Configs(std::int64_t count) {
    std::vector<Records::MasterConfigEvent> configs;
    for (std::int64_t id = 1; id <= count; ++id) {
        configs.push_back(Testing::Config(static_cast<std::uint32_t>(id), 2));
    }
    return configs;
}

void BM_CommonSetEventsUpdate(benchmark::State& state) {
    const auto configs = Configs(state.range(0));
    Testing::FakeProcessor processor;
    processor.SetEvents(configs);
    for (auto _ : state) {
        processor.SetEvents(configs);
        processor.Calls.clear();
    }
    state.SetComplexityN(state.range(0));
}

void BM_CommonSetEventsCreate(benchmark::State& state) {
    const auto configs = Configs(state.range(0));
    for (auto _ : state) {
        Testing::FakeProcessor processor;
        processor.SetEvents(configs);
        benchmark::DoNotOptimize(processor.Events().data());
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_CommonSetEventsUpdate)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);
BENCHMARK(BM_CommonSetEventsCreate)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

} // namespace
