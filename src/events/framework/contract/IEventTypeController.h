#pragma once

#include "core/api/IVaneAppController.h"
#include "core/di/TypeKey.h"
#include "events/framework/contract/EventInitializationData.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// A type's configured events after a master config: the configured event
// itself, or a copy the framework changed; never null elements.
using ConfiguredEvents = std::vector<std::shared_ptr<const Records::MasterConfigEvent>>;

// The root object of one event module, as the framework holds it. The
// framework never knows a module's classes: it finds a type by its id, asks
// the types in the game's order and reaches optional behaviour only through
// GetFeature<T>(). Type ids are unique among the types handed over; nothing
// changes IsEnabled after Initialize. Main thread only.
class IEventTypeController {
public:
    virtual ~IEventTypeController() = default;

    // Analytics' "lo_type" and the submodule-version header.
    virtual std::string EventTypeName() const = 0;
    virtual std::uint32_t EventTypeId() const = 0;
    virtual std::string Version() const = 0;
    virtual bool IsEnabled() const = 0;
    // They exist from construction and never change.
    virtual IEventTypeProviderBanner& ProviderBanner() = 0;
    virtual IEventTypeProviderUi& ProviderUi() = 0;
    virtual IEventTypeProviderLevels& ProviderLevels() = 0;
    virtual IEventTypeProviderEventsStates& ProviderEventsStates() = 0;
    // Called once by the framework; true asks it to delete its cached
    // master config.
    virtual bool Initialize(const EventInitializationData& initializationData) = 0;
    // The object registered under the feature interface `feature`; null when none.
    virtual std::shared_ptr<void> GetFeature(const Corvane::Core::TypeKey& /*feature*/) const {
        return nullptr;
    }
    template <typename T> std::shared_ptr<T> GetFeature() const {
        return std::static_pointer_cast<T>(GetFeature(Corvane::Core::TypeKey::Of<T>()));
    }
    // The type's valid configured events; none when the config holds none of it.
    virtual void SetEvents(const std::optional<ConfiguredEvents>& events) = 0;
    // Event ids the module still keeps from earlier configs.
    virtual std::vector<std::uint32_t> GetCachedEvents() = 0;
    virtual void OnSessionStateChanged(Platform::VaneSessionState /*state*/) {}
};

} // namespace Corvane::Tallyrun::Events::Core
