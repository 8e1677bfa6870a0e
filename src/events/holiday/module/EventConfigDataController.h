#pragma once

#include "events/holiday/records/EventConfigData.h"
#include "events/shared/SessionSavingWrapper.h"

#include <memory>

namespace Corvane::Tallyrun::Events::Preparation {

// The event's master-config entry as last received.
class EventConfigDataController final : public Shared::SessionSavingWrapper<EventConfigData> {
public:
    const Core::Records::MasterConfigEvent& Config();
    // Does not save.
    void SetConfig(Core::Records::MasterConfigEvent config);

protected:
    std::shared_ptr<EventConfigData> Create() override;
    void ValidateData(EventConfigData& data) override;
};

} // namespace Corvane::Tallyrun::Events::Preparation
