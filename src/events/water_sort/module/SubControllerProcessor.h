#pragma once

#include "events/framework/contract/EventTypeProviders.h"
#include "events/water_sort/module/IWaterSortEvent.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {

// The module's running events, in the order they were created, and the
// framework's view of their states. Instances are added by the event
// instance code; until it exists the collection stays empty. Main thread.
class SubControllerProcessor final : public Core::IEventTypeProviderEventsStates {
public:
    const std::vector<std::shared_ptr<IWaterSortEvent>>& Events() const { return _events; }
    void AddEvent(std::shared_ptr<IWaterSortEvent> event) { _events.push_back(std::move(event)); }
    void RemoveEvent(std::uint32_t eventId);

    Core::EventInfoEvent& EventLaunched() override { return _launched; }
    Core::EventInfoEvent& EventFinished() override { return _finished; }
    Core::EventInfoEvent& EventLevelsValidated() override { return _levelsValidated; }
    bool IsLevelsValidated(std::uint32_t /*eventId*/) override { return false; }
    std::vector<Core::EventPlayInfo> GetEventsInfos() override { return {}; }

private:
    std::vector<std::shared_ptr<IWaterSortEvent>> _events;
    Core::EventInfoEvent _launched;
    Core::EventInfoEvent _finished;
    Core::EventInfoEvent _levelsValidated;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
