#pragma once

#include "events/framework/controller/EventsAdapters.h"

namespace Corvane::Tallyrun::Events::Core {

// The framework's door to paying the events' rewards.
// Until its own work lands it keeps what Initialize hands it.
class SubControllerRewards {
public:
    void Initialize(IEventsAdapterRewards& adapter) {
        _adapter = &adapter;
    }

    IEventsAdapterRewards* Adapter() const { return _adapter; }

private:
    IEventsAdapterRewards* _adapter = nullptr;
};

} // namespace Corvane::Tallyrun::Events::Core
