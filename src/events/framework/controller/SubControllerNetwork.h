#pragma once

#include <memory>

#include "events/framework/controller/EventsAdapters.h"
#include "events/framework/settings/EventCoreSettingsNetworkScriptable.h"
#include "platform/api/IVaneAbController.h"
#include "platform/api/IVaneAppController.h"

namespace Corvane::Net {
class CNetwork;
}

namespace Corvane::Tallyrun::Events::Core {

class EventsController;

// The framework's door to the master-config and content-host requests.
// Until its own work lands it keeps what Initialize hands it.
class SubControllerNetwork {
public:
    explicit SubControllerNetwork(EventsController& controller) : _controller(&controller) {}

    void Initialize(Net::CNetwork& network, std::shared_ptr<const Settings::EventCoreSettingsNetworkScriptable> settings, Platform::IVaneAppController& appController, Platform::IVaneAbController& abController, IEventsAdapterBannerType& adapterBanner) {
        _network = &network;
        _settings = std::move(settings);
        _appController = &appController;
        _abController = &abController;
        _adapterBanner = &adapterBanner;
    }

    Net::CNetwork* Network() const { return _network; }
    const std::shared_ptr<const Settings::EventCoreSettingsNetworkScriptable>& ModuleSettings() const { return _settings; }
    Platform::IVaneAppController* AppController() const { return _appController; }
    Platform::IVaneAbController* AbController() const { return _abController; }
    IEventsAdapterBannerType* AdapterBanner() const { return _adapterBanner; }

private:
    EventsController* _controller;
    Net::CNetwork* _network = nullptr;
    std::shared_ptr<const Settings::EventCoreSettingsNetworkScriptable> _settings;
    Platform::IVaneAppController* _appController = nullptr;
    Platform::IVaneAbController* _abController = nullptr;
    IEventsAdapterBannerType* _adapterBanner = nullptr;
};

} // namespace Corvane::Tallyrun::Events::Core
