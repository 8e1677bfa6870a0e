// Handing one master config to six types, at 20, 200 and 2,000 events
// spread over them: every event is checked and appended to its type's
// list, and each enabled type gets its list. The cost should grow linearly
// with the event count.

#include "events/framework/controller/EventsController.h"
#include "events_framework/FakeEventType.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Events::Core;

std::shared_ptr<const Records::MasterConfig> Config(std::uint32_t events,
                                                    const std::vector<std::uint32_t>& types) {
    auto config = std::make_shared<Records::MasterConfig>();
    config->Success = true;
    for (std::uint32_t id = 1; id <= events; ++id) {
        Records::MasterConfigEvent event;
        event.Meta = std::make_shared<Records::MasterConfigEventMeta>();
        event.Meta->EventType = types[id % types.size()];
        event.Meta->EventId = id;
        event.Meta->StartConditions = {{1, 10}, {2, 3}};
        config->Content.push_back(std::move(event));
    }
    return config;
}

void BM_DispatchMasterConfig(benchmark::State& state) {
    std::vector<std::string> log;
    std::vector<std::shared_ptr<Testing::FakeEventType>> fakes;
    std::vector<std::shared_ptr<IEventTypeController>> types;
    const std::vector<std::uint32_t> ids = {107, 101, 103, 106, 111, 104};
    for (const std::uint32_t id : ids) {
        auto type = std::make_shared<Testing::FakeEventType>("type", id, "1.0.0", log);
        (void)type->Initialize({});
        fakes.push_back(type);
        types.push_back(std::move(type));
    }
    EventsController controller;
    controller.EventsProcessor().Initialize(types, {}, {});
    const auto config = Config(static_cast<std::uint32_t>(state.range(0)), ids);
    for (auto _ : state) {
        controller.EventsProcessor().OnMasterConfigReceived(config);
        // What the fake types keep of each dispatch must not pile up.
        log.clear();
        for (const auto& fake : fakes) {
            fake->Received.clear();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DispatchMasterConfig)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
