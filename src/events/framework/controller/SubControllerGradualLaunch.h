#pragma once

#include "events/framework/controller/EventsAdapters.h"

namespace Corvane::Tallyrun::Events::Core {

// The framework's door to the gradual launch of events.
// Until its own work lands it keeps what Initialize hands it.
class SubControllerGradualLaunch {
public:
    void Initialize(IEventsAdapterGradual& adapter) {
        _adapter = &adapter;
    }

    IEventsAdapterGradual* Adapter() const { return _adapter; }

private:
    IEventsAdapterGradual* _adapter = nullptr;
};

} // namespace Corvane::Tallyrun::Events::Core
