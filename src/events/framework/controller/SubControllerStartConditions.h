#pragma once

#include "events/framework/controller/EventsAdapters.h"
#include "platform/api/IVaneAppController.h"

namespace Corvane::Tallyrun::Events::Core {

// The framework's door to the events' start conditions.
// Until its own work lands it keeps what Initialize hands it.
class SubControllerStartConditions {
public:
    void Initialize(Platform::IVaneAppController& appController, IEventsAdapterTutorial& adapterTutorial, IEventsAdapterLevels& adapterLevels) {
        _appController = &appController;
        _adapterTutorial = &adapterTutorial;
        _adapterLevels = &adapterLevels;
    }

    Platform::IVaneAppController* AppController() const { return _appController; }
    IEventsAdapterTutorial* AdapterTutorial() const { return _adapterTutorial; }
    IEventsAdapterLevels* AdapterLevels() const { return _adapterLevels; }

private:
    Platform::IVaneAppController* _appController = nullptr;
    IEventsAdapterTutorial* _adapterTutorial = nullptr;
    IEventsAdapterLevels* _adapterLevels = nullptr;
};

} // namespace Corvane::Tallyrun::Events::Core
