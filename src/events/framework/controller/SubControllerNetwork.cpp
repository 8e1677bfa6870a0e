/*
 * Builds the live-ops requests, hands them to the shared queue and turns both kinds of result into
 * one LiveOpsAnswer. A master-config request first needs an enabled type and a link, then collects
 * its headers from the app, the groups, the types and the banner adapter, and replaces the request
 * still in flight. Its id is the only request state kept here; host-list requests are sent and not
 * tracked. Initialize has to come first, since the other methods use the pointers it stores.
 */
#include "events/framework/controller/SubControllerNetwork.h"

#include "base/EnumNames.h"
#include "core/log/Logging.h"
#include "engine/Application.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/controller/EventsController.h"
#include "net/CNetwork.h"
#include "net/OwnedBufferRequest.h"

namespace Corvane::Tallyrun::Events::Core {

namespace {

// The separator goes in only once there is text before it: "7" and "9" with "," give "7,9", and an
// empty first part leaves no leading separator.
std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : std::string(separator)) + part;
    }
    return text;
}

// Filled by position, so the order must match the fields of LiveOpsAnswer: Success, Data, Reason,
// Error, Url.
LiveOpsAnswer Failed(const Net::CNetworkRequestFailedResult& result) {
    return {
        false, {}, std::string(Base::NameOf(result.Reason)), std::to_string(result.ResponseCode), result.Url};
}

} // namespace

std::string BackendErrorsMessage(const std::vector<std::string>& errors) {
    return errors.empty() ? "unknown server errors (empty)" : Joined(errors, ", ");
}

SubControllerNetwork::SubControllerNetwork(EventsController& controller) : _controller(&controller) {}

void SubControllerNetwork::Initialize(
    Net::CNetwork& network, std::shared_ptr<const Settings::EventCoreSettingsNetworkScriptable> settings,
    Platform::IVaneAppController& appController, Platform::IVaneAbController& abController,
    IEventsAdapterBannerType& adapterBanner) {
    _network = &network;
    _settings = std::move(settings);
    _appController = &appController;
    _abController = &abController;
    _adapterBanner = &adapterBanner;
    // The settings must not be null, as they are read at once. An empty link is only logged here;
    // each request reads the link again and decides for itself.
    if (_settings->ConfigUrl().empty()) {
        Log::Write(Log::LogType::Log, "events: no live-ops link, offline");
    }
}

bool SubControllerNetwork::IsAnyActiveSubsExists() const {
    return !_controller->EventsProcessor().AreSubsEmpty() && _controller->EventsProcessor().IsAnySubEnabled();
}

float SubControllerNetwork::TimeoutSeconds() const {
    return static_cast<float>(_settings->TimeoutConfig());
}

Net::RequestHeaders SubControllerNetwork::MasterConfigHeaders() const {
    const std::string caid = _appController->Caid();
    const std::string& version = Engine::Application::version();
    Net::RequestHeaders headers{
        {"user-agent", caid + "/" + version},
        {"X-Vane-CAID", caid},
        {"X-Vane-Version", version},
        {"X-Vane-Module-Version", std::string(Analytics::EventsCoreAnalytics::ModuleVersion)},
        {"X-Vane-AB", Joined(_abController->ActualGroups(), ",")},
    };
    // Disabled types add neither their cached events nor their version, so the service hears only
    // of types that can take events.
    std::vector<std::string> cached;
    std::vector<std::string> versions;
    for (const auto& sub : _controller->EventsProcessor().Subs()) {
        if (!sub || !sub->IsEnabled()) {
            continue;
        }
        for (const std::uint32_t id : sub->GetCachedEvents()) {
            cached.push_back(std::to_string(id));
        }
        versions.push_back(sub->EventTypeName() + "=" + sub->Version());
    }
    // The cached-events and banner headers are left out when there is nothing to say. The
    // submodule header is always added; two enabled types A at 1.0 and B at 2.1 give
    // "A=1.0;B=2.1".
    if (!cached.empty()) {
        headers.emplace_back("X-Vane-Cached", Joined(cached, ","));
    }
    if (std::string banner = _adapterBanner->GetBannerType(); !banner.empty()) {
        headers.emplace_back("X-Vane-Banner-Type", std::move(banner));
    }
    headers.emplace_back("X-Vane-Submodule-Version", Joined(versions, ";"));
    return headers;
}

void SubControllerNetwork::RequestMasterConfig(MasterConfigRequestCallback onConfigReceived) {
    if (!IsAnyActiveSubsExists()) {
        return;
    }
    const std::string url = _settings->ConfigUrl();
    if (url.empty()) {
        return;
    }
    Net::RequestHeaders headers = MasterConfigHeaders();
    // Reached only after the checks above, so a call that sends nothing leaves a running request
    // alone. The id is cleared before Abort runs, so code reached from there finds no request in
    // flight.
    if (_masterConfigRequestId != 0) {
        Abort(std::exchange(_masterConfigRequestId, 0));
    }
    auto model = Net::OwnedBufferRequest(
        _alive, url, std::move(headers), std::nullopt, TimeoutSeconds(),
        [this, onConfigReceived](const Net::CNetworkRequestSucceedResult& result) {
            std::vector<std::uint8_t> body = Net::TakeBody(result);
            // Cleared before the callback, so a callback that asks for the config again does not
            // abort a request that has already ended.
            _masterConfigRequestId = 0;
            onConfigReceived({true, std::move(body), {}, std::to_string(result.ResponseCode), result.Url});
        },
        [this, onConfigReceived](const Net::CNetworkRequestFailedResult& result) {
            _masterConfigRequestId = 0;
            onConfigReceived(Failed(result));
        },
        false);
    _masterConfigRequestId = _network->Get(std::move(model));
}

bool SubControllerNetwork::RequestCdn(CdnRequestCallback onCdnReceived) {
    const std::string url = _settings->CdnUrl();
    if (url.empty()) {
        return false;
    }
    // Sends no extra headers, and the callbacks touch no member of this object.
    auto model = Net::OwnedBufferRequest(
        _alive, url, {}, std::nullopt, TimeoutSeconds(),
        [onCdnReceived](const Net::CNetworkRequestSucceedResult& result) {
            onCdnReceived({true, Net::TakeBody(result), {}, {}, result.Url});
        },
        [onCdnReceived](const Net::CNetworkRequestFailedResult& result) { onCdnReceived(Failed(result)); },
        false);
    (void)_network->Get(std::move(model));
    // True says only that the request was handed to the queue; whether it worked comes through the
    // callback.
    return true;
}

void SubControllerNetwork::Abort(std::uint64_t requestId) {
    // Leaves _masterConfigRequestId as it is; RequestMasterConfig clears the id itself before it
    // calls this.
    _network->Abort(requestId);
}

} // namespace Corvane::Tallyrun::Events::Core
