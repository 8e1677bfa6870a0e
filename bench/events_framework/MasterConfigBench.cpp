// Reading a master config and comparing it with an equal one, at 20, 200
// and 2,000 events of four packages each, and the whole handling of a reply. The comparison finds each
// event's partner by id in the other config, so it grows with the square of the event count; the other config
// holds the events in reverse order, the worst case for that search.

#include "core/utils/ApplicationUtils.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/MasterConfigRules.h"
#include "storage/serialization/GeneratedContainer.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
                                      "events/" + std::to_string(id) + "/" + std::to_string(type) + ".cvr",
                                      0x1234u + type});
        }
        event.Awards = {{id, 1}};
        event.SpecificConfigData = Corvane::Serialization::Bytes(64, 7);
        config.Content.push_back(std::move(event));
    }
    return config;
}

void BM_ParseMasterConfig(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = GeneratedContainer<MasterConfig>::SerializeContainer(
        Config(static_cast<std::uint32_t>(state.range(0))));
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

// A reply as the framework handles it at a session start: read, compared
// with the config held and, when it differs, saved crash-safely and made
// current. Arg 1 alternates two replies that differ in one event, so every
// one is a change; arg 0 answers the held config again.
void BM_HandleMasterConfigReply(benchmark::State& state) {
    const auto events = static_cast<std::uint32_t>(state.range(0));
    const bool changed = state.range(1) != 0;
    std::string folder = (std::filesystem::temp_directory_path() / "tallyrun-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory(folder);
    MasterConfig other = Config(events);
    other.Content.back().Meta->UpdatedAtUnix += 1;
    const std::vector<std::vector<std::uint8_t>> replies = {
        GeneratedContainer<MasterConfig>::SerializeContainer(Config(events)),
        GeneratedContainer<MasterConfig>::SerializeContainer(other)};
    {
        using namespace Corvane::Tallyrun::Events::Core;
        EventsController controller;
        SubControllerMasterConfig& master = controller.MasterConfig();
        master.OnMasterConfigReceived({true, replies[0], {}, "200", "http://127.0.0.1/api/v2/event_core"});
        std::size_t next = 1;
        for (auto _ : state) {
            master.OnMasterConfigReceived(
                {true, replies[changed ? next : 0], {}, "200", "http://127.0.0.1/api/v2/event_core"});
            next = 1 - next;
        }
        benchmark::DoNotOptimize(master.CurrentMasterConfig());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HandleMasterConfigReply)
    ->ArgsProduct({{20, 200, 2000}, {0, 1}})
    ->ArgNames({"events", "changed"})
    ->Unit(benchmark::kMillisecond);

} // namespace
