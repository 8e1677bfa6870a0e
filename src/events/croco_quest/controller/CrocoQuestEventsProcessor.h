#pragma once

#include "events/croco_quest/data/SubControllerCommonData.h"
#include "events/croco_quest/event/CrocoQuestEvent.h"
#include "events/framework/common/CommonEventsProcessorBase.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The framework's processor over croco quest events: one instance per
// configured event id, whose meta record comes from the common data (a new
// one reports the state "new"). `commonData` outlives it. Main thread.
class CrocoQuestEventsProcessor final : public Core::CommonEventsProcessorBase<CrocoQuestEvent> {
public:
    using Factory = std::function<std::shared_ptr<CrocoQuestEvent>(const Core::Records::MasterConfigEvent&,
                                                                   std::shared_ptr<CrocoQuestEventMetaData>)>;
    // The record of a fully finished event is filed and its packages removed.
    using Terminate = std::function<void(const std::shared_ptr<CrocoQuestEventMetaData>&)>;

    CrocoQuestEventsProcessor(SubControllerCommonData& commonData, Factory factory, Terminate terminate);

    // The finish popup opened: the record is filed at the next start.
    void LightFinishEvent(const CrocoQuestEvent& event) { _commonData.LightFinishEvent(event.MetaRecord()); }

protected:
    std::optional<Core::EventPlayInfo> GetEventInfo(const CrocoQuestEvent& instance) override;
    void MarkEventsFinishedAsRemoved() override { _commonData.SetRemovedAll(); }
    bool IsConfigValid(const Core::Records::MasterConfigEvent& config) override;
    void MarkEventsFinishedAsRemoved(Configs presentedConfigs) override;
    std::optional<Core::CommonEventFinishedState>
    IsEventFinished(const Core::Records::MasterConfigEvent& config) override;
    void RestoreRemovedEvent(const Core::Records::MasterConfigEvent& config) override {
        _commonData.RestoreRemoved(config);
    }
    InstancePtr CreateEventInstance(const Core::Records::MasterConfigEvent& config) override;
    void MoveEventToFullyFinished(CrocoQuestEvent& instance) override { _terminate(instance.MetaRecord()); }

private:
    SubControllerCommonData& _commonData;
    Factory _factory;
    Terminate _terminate;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
