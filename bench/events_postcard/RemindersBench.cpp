// The reminders' plan of 1, 10 and 50 running postcard events (each a week
// long, started a day apart, so their days fight for the slots); the plan
// should grow linearly with the events.

#include "core/runtime/DateTime.h"
#include "events/postcard/notifications/PostcardFeatureNotifications.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Events::Postcard;
using Corvane::Core::DateTime;

void Plan(benchmark::State& state) {
    const DateTime now(2026, 12, 1, 10, 15, 0);
    std::vector<PostcardReminders::Event> events;
    for (std::int64_t index = 0; index < state.range(0); ++index) {
        const DateTime start = now.AddDays(static_cast<int>(index % 7) - 3);
        events.push_back({static_cast<std::uint32_t>(8001 + index), start, start.AddDays(7), false, 1});
    }
    const PostcardReminders::Translate translate = [](const std::string& key, std::uint32_t) { return key; };
    for (auto _ : state) {
        benchmark::DoNotOptimize(PostcardReminders::Plan(events, now, translate));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Plan)->Arg(1)->Arg(10)->Arg(50)->Complexity();

} // namespace
