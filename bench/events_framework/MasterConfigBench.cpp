// Reading a master config and comparing it with an equal one, at 20, 200
// and 2,000 events of four packages each. The comparison finds each event's
// partner by id in the other config, so it grows with the square of the
// event count; the other config holds the events in reverse order, the
// worst case for that search.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/MasterConfigRules.h"
#include "storage/serialization/GeneratedContainer.h"

namespace {

using namespace Corvane::Tallyrun::Events::Core::Records;
using Corvane::Serialization::GeneratedContainer;

MasterConfig Config(std::uint32_t events) {
    MasterConfig config;
    config.Success = true;
    for (std::uint32_t id = 1; id <= events; ++id) {
        MasterConfigEvent event;
        event.Meta = std::make_shared<MasterConfigEventMeta>();
        event.Meta->EventType = 111;
        event.Meta->EventId = id;
        event.Meta->UpdatedAtUnix = 1'700'000'000 + id;
        event.Meta->AnalyticsId = "event_" + std::to_string(id);
        event.Meta->DurationSec = 7 * 86400;
        event.Meta->StartConditions = {{1, 10}, {2, 3}};
        for (std::uint32_t type = 1; type <= 4; ++type) {
            event.Packages.push_back({type, id * 10 + type, 1'700'000'000, 1 << 20,
                                      "events/" + std::to_string(id) + "/" + std::to_string(type) + ".cvr", 0x1234u + type});
        }
        event.Awards = {{id, 1}};
        event.SpecificConfigData = Corvane::Serialization::Bytes(64, 7);
        config.Content.push_back(std::move(event));
    }
    return config;
}

void BM_ParseMasterConfig(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes =
        GeneratedContainer<MasterConfig>::SerializeContainer(Config(static_cast<std::uint32_t>(state.range(0))));
    for (auto _ : state) {
        auto read = GeneratedContainer<MasterConfig>::DeserializeContainerSafe(bytes);
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseMasterConfig)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_CompareMasterConfigs(benchmark::State& state) {
    const MasterConfig a = Config(static_cast<std::uint32_t>(state.range(0)));
    MasterConfig b = Config(static_cast<std::uint32_t>(state.range(0)));
    std::ranges::reverse(b.Content);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MasterConfigExt::IsEquals(&a, &b));
    }
}
BENCHMARK(BM_CompareMasterConfigs)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// What the master-config handler does with a reply: read it and compare it
// with the config it holds.
void BM_ParseAndCompare(benchmark::State& state) {
    const MasterConfig held = Config(static_cast<std::uint32_t>(state.range(0)));
    const std::vector<std::uint8_t> bytes = GeneratedContainer<MasterConfig>::SerializeContainer(held);
    for (auto _ : state) {
        auto read = GeneratedContainer<MasterConfig>::DeserializeContainerSafe(bytes);
        benchmark::DoNotOptimize(read && MasterConfigExt::IsEquals(&held, &*read));
    }
}
BENCHMARK(BM_ParseAndCompare)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
