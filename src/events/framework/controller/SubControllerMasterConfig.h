#pragma once

#include <memory>

#include "base/Event.h"
#include "base/Subscription.h"
#include "events/framework/records/MasterConfig.h"
#include "platform/api/IVaneAppController.h"

namespace Corvane::Tallyrun::Events::Core {

class EventsController;

// Holds the master config the framework works from: the saved copy of
// "master_config" and, once the request lands, each server answer. Every
// config it takes is announced to MasterConfigReceived, changed or not.
class SubControllerMasterConfig {
public:
    // (config, from the saved copy, differs from the one held before).
    using ReceivedEvent = Base::Event<std::shared_ptr<const Records::MasterConfig>, bool, bool>;

    explicit SubControllerMasterConfig(EventsController& controller) : _controller(&controller) {}

    // Asks for a fresh config at every session start.
    void Initialize(Platform::IVaneAppController& appController);

    ReceivedEvent& MasterConfigReceived() { return _received; }
    // Null before the first config.
    const std::shared_ptr<const Records::MasterConfig>& CurrentMasterConfig() const { return _current; }

    // Removes the saved copy; a missing file is no fault.
    void DeleteCachedConfig();
    // Reads the saved copy into memory; a file that cannot be read or
    // decoded is reported and left for the next answer to replace.
    void ReadCachedConfig();
    // Announces the copy ReadCachedConfig read, when there is one, as
    // coming from the saved copy and unchanged.
    void AnnounceCachedConfig();
    // Asks the service for a fresh config, only while some type is enabled.
    // Until the request lands, the ask is only raised to RequestAsked.
    void RequestMasterConfig();
    Base::Event<>& RequestAsked() { return _requestAsked; }

    // Takes a config and announces it.
    void Receive(std::shared_ptr<const Records::MasterConfig> config, bool isFromCache, bool isChanged);

private:
    EventsController* _controller;
    std::shared_ptr<const Records::MasterConfig> _current;
    std::shared_ptr<const Records::MasterConfig> _cached;
    ReceivedEvent _received;
    Base::Event<> _requestAsked;
    Base::Subscription _sessionState;
};

} // namespace Corvane::Tallyrun::Events::Core
