#pragma once

#include "platform/api/IVaneAppController.h"
#include "platform/api/IVaneUtils.h"

namespace Corvane::Tallyrun::Events::Core {

class EventsController;

// The framework's door to the event packages' downloads, registry and readers.
// Until its own work lands it keeps what Initialize hands it.
class SubControllerPackages {
public:
    explicit SubControllerPackages(EventsController& controller) : _controller(&controller) {}

    void Initialize(Platform::IVaneAppController& appController, Platform::IVaneUtils& vaneUtils) {
        _appController = &appController;
        _vaneUtils = &vaneUtils;
    }

    Platform::IVaneAppController* AppController() const { return _appController; }
    Platform::IVaneUtils* VaneUtils() const { return _vaneUtils; }

private:
    EventsController* _controller;
    Platform::IVaneAppController* _appController = nullptr;
    Platform::IVaneUtils* _vaneUtils = nullptr;
};

} // namespace Corvane::Tallyrun::Events::Core
