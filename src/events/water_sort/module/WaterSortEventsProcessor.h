#pragma once

#include "events/framework/common/CommonEventsProcessorBase.h"
#include "events/water_sort/data/SubControllerCommonData.h"
#include "events/water_sort/event/WaterSortEvent.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Events::WaterSort {

// The framework's processor over water sort events: one instance per
// configured event id, whose meta record comes from the common data
// (created there for a new event, which reports the state "new"). The
// type controller is to hold it; until then nothing makes instances in the
// game. `commonData` outlives it. Main thread.
class WaterSortEventsProcessor final : public Core::CommonEventsProcessorBase<WaterSortEvent> {
public:
    using Factory = std::function<std::shared_ptr<WaterSortEvent>(
        const Core::Records::MasterConfigEvent&, std::shared_ptr<WaterSortEventMetaDataModel>)>;
    // The record of a fully finished event is filed and its packages removed.
    using Terminate = std::function<void(const std::shared_ptr<WaterSortEventMetaDataModel>&)>;

    WaterSortEventsProcessor(SubControllerCommonData& commonData, Factory factory, Terminate terminate);

protected:
    std::optional<Core::EventPlayInfo> GetEventInfo(const WaterSortEvent& instance) override;
    void MarkEventsFinishedAsRemoved() override { _commonData.SetRemovedAll(); }
    bool IsConfigValid(const Core::Records::MasterConfigEvent& config) override;
    void MarkEventsFinishedAsRemoved(Configs presentedConfigs) override;
    std::optional<Core::CommonEventFinishedState>
    IsEventFinished(const Core::Records::MasterConfigEvent& config) override;
    void RestoreRemovedEvent(const Core::Records::MasterConfigEvent& config) override {
        _commonData.RestoreRemoved(config);
    }
    InstancePtr CreateEventInstance(const Core::Records::MasterConfigEvent& config) override;
    void MoveEventToFullyFinished(WaterSortEvent& instance) override { _terminate(instance.MetaRecord()); }

private:
    SubControllerCommonData& _commonData;
    Factory _factory;
    Terminate _terminate;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
