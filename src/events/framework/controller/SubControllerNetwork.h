#pragma once

#include "core/api/IVaneAppController.h"
#include "events/framework/contract/EventsAdapters.h"
#include "events/framework/settings/EventCoreSettingsNetworkScriptable.h"
#include "net/HttpHeaders.h"
#include "platform/api/IVaneAbController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Net {
class CNetwork;
}

namespace Corvane::Tallyrun::Events::Core {

class EventsController;

// What one live-ops request ended with. On failure `Reason` names the
// queue's failure reason and `Data` is empty; `Error` is the response code
// as decimal text (-1 when no HTTP answer came), left empty for a good
// host list.
struct LiveOpsAnswer {
    bool Success = false;
    std::vector<std::uint8_t> Data;
    std::string Reason;
    std::string Error;
    std::string Url;
};
// The message of a reply that says Success false: its errors joined with
// ", ", or "unknown server errors (empty)".
std::string BackendErrorsMessage(const std::vector<std::string>& errors);

using MasterConfigRequestCallback = std::function<void(const LiveOpsAnswer&)>;
using CdnRequestCallback = std::function<void(const LiveOpsAnswer&)>;

// The framework's door to the live-ops service: the master config with the
// headers that identify the player and the enabled types, and the
// content-host list, both through the shared request queue. Callbacks run
// from the queue's per-frame work, or inside the call when the queue
// refuses at once (no network); never after this object is gone. Main thread.
class SubControllerNetwork {
public:
    explicit SubControllerNetwork(EventsController& controller);

    // Logs one line when the service has no link: the framework then stays
    // offline without a word to the player.
    void Initialize(Net::CNetwork& network,
                    std::shared_ptr<const Settings::EventCoreSettingsNetworkScriptable> settings,
                    Platform::IVaneAppController& appController, Platform::IVaneAbController& abController,
                    IEventsAdapterBannerType& adapterBanner);

    // Sends nothing, and never calls back, while no type is enabled or no
    // link is set. A request still in flight is aborted first and never
    // reports.
    void RequestMasterConfig(MasterConfigRequestCallback onConfigReceived);
    // False, with nothing sent and no callback, when no link is set; nothing
    // aborts an earlier host-list request.
    bool RequestCdn(CdnRequestCallback onCdnReceived);
    void Abort(std::uint64_t requestId);

    // The id of the master-config request in flight; 0 when none.
    std::uint64_t MasterConfigRequestId() const { return _masterConfigRequestId; }

    Net::CNetwork* Network() const { return _network; }
    const std::shared_ptr<const Settings::EventCoreSettingsNetworkScriptable>& ModuleSettings() const {
        return _settings;
    }
    Platform::IVaneAppController* AppController() const { return _appController; }
    Platform::IVaneAbController* AbController() const { return _abController; }
    IEventsAdapterBannerType* AdapterBanner() const { return _adapterBanner; }

private:
    bool IsAnyActiveSubsExists() const;
    Net::RequestHeaders MasterConfigHeaders() const;
    float TimeoutSeconds() const;

    EventsController* _controller;
    Net::CNetwork* _network = nullptr;
    std::shared_ptr<const Settings::EventCoreSettingsNetworkScriptable> _settings;
    Platform::IVaneAppController* _appController = nullptr;
    Platform::IVaneAbController* _abController = nullptr;
    IEventsAdapterBannerType* _adapterBanner = nullptr;
    std::uint64_t _masterConfigRequestId = 0;
    // Requests hold it weakly: a reply after this object is gone is dropped.
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};

} // namespace Corvane::Tallyrun::Events::Core
