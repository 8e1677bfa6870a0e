/*
 * Times building and sending analytics events, first into a counting sink and then through the
 * desktop host to its log. All benchmarks share the one process-wide pool behind CorvaneAnalytics,
 * so the one that swaps it has to put the old one back.
 */
#include "CountingAnalytics.h"
#include "core/utils/ApplicationUtils.h"
#include "platform/analytics/AnalyticsEventBuilder.h"
#include "platform/native/desktop/DesktopNativeHost.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace Corvane::Platform;

using Bench::CountingAnalytics;

// Parameters of the kinds the game sends: counts, flags, fractions, names.
void SendEvent(int i, int parameters) {
    CorvaneAnalytics& event = CorvaneAnalytics::Create("g_stage_finish");
    // Each pass adds five parameters, so the count rounds up to a multiple of five: 30 takes 6
    // passes, 7 would give 10. The names repeat, so 30 parameters are six values under each of
    // five names.
    for (int p = 0; p < parameters; p += 5) {
        event.AddParam("count_param", i + p)
            .AddParam("flag_param", (i + p) % 2 == 0)
            .AddParam("ratio_param", 0.25F * static_cast<float>(p))
            .AddParam("name_param", "default_game \"seed\"")
            .AddParam("total_param", std::int64_t{1} << 40);
    }
    event.Send(false, "Bench");
}

std::shared_ptr<CountingAnalytics> Sink() {
    // A local static is initialized once even when several benchmark threads arrive together, so
    // the pool is installed a single time and the other threads wait for it.
    static const std::shared_ptr<CountingAnalytics> sink = [] {
        auto made = std::make_shared<CountingAnalytics>();
        CorvaneAnalytics::SetPool(std::make_shared<EventsPool>(made));
        return made;
    }();
    return sink;
}

void BM_ThirtyParameterEvents(benchmark::State& state) {
    Sink();
    int i = 0;
    for (auto _ : state) {
        SendEvent(++i, 30);
    }
    // An item is one event, not one parameter.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ThirtyParameterEvents)->Threads(1)->Threads(4)->UseRealTime();

// How the cost grows with the number of parameters (one thread).
void BM_EventsBySize(benchmark::State& state) {
    Sink();
    const auto parameters = static_cast<int>(state.range(0));
    int i = 0;
    for (auto _ : state) {
        SendEvent(++i, parameters);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EventsBySize)->Arg(5)->Arg(30)->Arg(120)->UseRealTime();

// The whole road on the desktop: builder, bridge, host, one line in
// analytics.log.
void BM_ThirtyParameterEventsToTheLog(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tallyrun-platform-bench";
    // Removes an earlier run's log, so this one starts empty.
    std::filesystem::remove_all(folder);
    DesktopNativeHost::Options options;
    options.Folder = folder;
    options.AutomaticMessages = false;
    auto host = std::make_shared<DesktopNativeHost>(options);
    NativeRuntime::Set(host);
    const std::shared_ptr<IAnalyticsBuilderPool> previous =
        CorvaneAnalytics::SetPool(std::make_shared<EventsPool>(std::make_shared<AnalyticsAndroid>()));
    int i = 0;
    for (auto _ : state) {
        SendEvent(++i, 30);
    }
    state.SetItemsProcessed(state.iterations());
    // Sink() installs its pool only on its first call, so without this a later benchmark would
    // keep sending to the log's pool.
    CorvaneAnalytics::SetPool(previous);
    NativeRuntime::Set(nullptr);
    // The host is let go before its folder is deleted.
    host.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ThirtyParameterEventsToTheLog)->UseRealTime();

} // namespace
