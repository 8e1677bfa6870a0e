#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "core/api/IVaneAppController.h"
#include "events/framework/controller/SubControllerNetwork.h"
#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Corvane::Tallyrun::Events::Core {

class EventsController;

// Holds the master config the framework works from: the saved copy of
// "master_config" and then each server answer. Every config it takes is
// announced to MasterConfigReceived, changed or not; a changed answer is
// saved byte for byte as the service sent it, with a good copy. An answer
// with an event failing its checks does not replace a current config whose
// events all pass. Failures are reported and leave the current config and
// the saved file as they were. Main thread.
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

    // Removes the saved copy, ignoring any failure; the config in memory stays.
    void RemoveCachedMasterConfig();
    // Makes the saved copy current without announcing it, whatever its
    // Success flag. A damaged file (off its checksum list or not decoding)
    // is reported, set aside as "master_config.corrupt", and its good copy
    // answers, so the running events go on offline.
    void ReadCachedMasterConfig();
    // Announces the current config, when there is one, as from the saved
    // copy and unchanged.
    void RequestCachedMasterConfig();
    // Asks the service for a fresh config (nothing while no type is enabled
    // or no link is set); a request still in flight is dropped for it.
    void RequestMasterConfig();
    // Writes the saved copy crash-safely; a failure is reported.
    void SaveMasterConfig(std::span<const std::uint8_t> bytes);

    // The answer of a request.
    void OnMasterConfigReceived(const LiveOpsAnswer& answer);
    void OnSessionStateChanged(Platform::VaneSessionState state);

    // Takes a config and announces it.
    void Receive(std::shared_ptr<const Records::MasterConfig> config, bool isFromCache, bool isChanged);

private:
    EventsController* _controller;
    std::shared_ptr<const Records::MasterConfig> _current;
    ReceivedEvent _received;
    Base::Subscription _sessionState;
};

} // namespace Corvane::Tallyrun::Events::Core
