/*
 * Turns reports into analytics events and lets workers report without touching the event objects:
 * their calls put a closure in the main-thread dispatcher's queue, and the event is built when
 * that closure runs. The closures carry their own values instead of the Analytics object. A switch
 * taken from the remote configuration decides whether resource states are queued.
 */
#include "net/cgas/CgasAnalytics.h"

#include "core/api/CorvaneAnalytics.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "session/api/platform/IConfigController.h"

namespace Corvane::CGAS {

using Base::NameOf;

// The direct update after subscribing picks up a configuration that was loaded earlier, without
// waiting for the next event.
void Analytics::Init(Platform::IConfigController& config) {
    _config = &config;
    _configUpdated = config.ConfigUpdated().Subscribe([this] { UpdateResourceStateAnalyticsEnabledParam(); });
    UpdateResourceStateAnalyticsEnabledParam();
}

void Analytics::UpdateResourceStateAnalyticsEnabledParam() {
    if (_config == nullptr || !_config->IsInitialized()) {
        return;
    }
    // Lookups before the first configuration throw; the switch stays off then.
    std::int32_t value = 0;
    if (_config->IsConfigLoaded()) {
        value = _config->GetConfigValue(ResourceStateAnalyticsEnabledKey, 0);
    }
    // Exactly 1 turns the switch on; 0 or 2 turns it off.
    _sendingResourceState.store(value == 1);
}

void Analytics::SendGameHandledExceptionMainTread(GameHandledException reason,
                                                  std::optional<std::string> object,
                                                  std::optional<std::string> message) const {
    Core::GamehostMainThreadDispatcher::EnqueueStatic(
        [reason, object = std::move(object), message = std::move(message)] {
            // Queued reports give the module as their source, so "module" and "source" both carry
            // "CGAS".
            SendGameHandledException(ModuleName, reason, object, message);
        });
}

void Analytics::SendGameHandledException(std::string_view source, GameHandledException reason,
                                         const std::optional<std::string>& object,
                                         const std::optional<std::string>& message) {
    Platform::CorvaneAnalytics& event =
        Platform::CorvaneAnalytics::Create(Platform::CorvaneAnalytics::HandledExceptionEvent);
    event.AddParam("module", ModuleName)
        .AddParam("version", PackageVersion)
        .AddParam("source", source)
        .AddParam("reason", NameOf(reason));
    // An absent text leaves its parameter out, while an empty one is still added.
    if (object) {
        event.AddParam("object", std::string_view(*object));
    }
    if (message) {
        event.AddParam("message", std::string_view(*message));
    }
    event.Send(false, "SendGameHandledException");
}

void Analytics::SendResourceStateChanged(std::string object, ResourceState state) const {
    // Tested at the call and not in the closure, so a state queued while the switch was on is sent
    // even if it goes off before the drain.
    if (!_sendingResourceState.load()) {
        return;
    }
    Core::GamehostMainThreadDispatcher::EnqueueStatic(
        [version = _appVersion, object = std::move(object), state] {
            Platform::CorvaneAnalytics::Create("cgas_resource_state")
                .AddParam("module_ver", PackageVersion)
                .AddParam("version", std::string_view(version))
                .AddParam("object", std::string_view(object))
                .AddParam("state", NameOf(state))
                .Send(false, "SendResourceStateChanged");
        });
}

} // namespace Corvane::CGAS
