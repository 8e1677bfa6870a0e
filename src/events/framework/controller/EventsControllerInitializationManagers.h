#pragma once

#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/contract/EventsAdapters.h"
#include "events/framework/contract/IEventTypeController.h"
#include "events/framework/settings/EventCoreSettingsScriptable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Corvane::Localization {
class LocalizationControllerBase;
}
namespace Corvane::Net {
class CNetwork;
}
namespace Corvane::Platform {
class IConfigController;
class IVaneAbController;
class IVaneUtils;
class IVaneZendesk;
} // namespace Corvane::Platform
namespace Corvane::Awards {
class AwardsManager;
}
namespace Corvane::Tallyrun::Avatars {
class IAvatarsController;
}

namespace Corvane::Tallyrun::Events::Core {

class IEventsUiWindows;

// What the game hands the framework's Initialize. Every service but the
// types, the avatars and the two restriction lists is required; a record
// missing one leaves the framework disabled. The services are shared with
// the game, which keeps them for the whole run.
struct EventsControllerInitializationManagers {
    // In the order in which they are asked; may be empty, elements may be null.
    std::vector<std::shared_ptr<IEventTypeController>> EventTypeControllers;
    std::shared_ptr<Settings::EventCoreSettingsScriptable> Settings;
    std::shared_ptr<IEventsAdapterUi> AdapterUi;
    std::shared_ptr<IEventsAdapterLevels> AdapterLevels;
    std::shared_ptr<IEventsAdapterTutorial> AdapterTutorial;
    std::shared_ptr<IEventsAdapterBannerType> AdapterBanner;
    std::shared_ptr<IEventsAdapterRewards> AdapterRewards;
    std::shared_ptr<IEventsAdapterGradual> AdapterGradual;
    std::shared_ptr<Platform::IVaneAppController> AppController;
    std::shared_ptr<Platform::IConfigController> ConfigController;
    std::shared_ptr<Platform::IVaneAbController> AbController;
    std::shared_ptr<Platform::IVaneUtils> VaneUtils;
    std::shared_ptr<Net::CNetwork> CNetwork;
    std::shared_ptr<Platform::IVaneZendesk> Zendesk;
    std::shared_ptr<Awards::AwardsManager> Awards;
    // The app's texts, under which the events add theirs; null: the events
    // read no texts.
    std::shared_ptr<Localization::LocalizationControllerBase> Localization;
    // The events' windows (alerts, loading screen); none opens nothing.
    std::shared_ptr<IEventsUiWindows> UiWindows;
    // None switches avatars off.
    std::shared_ptr<Avatars::IAvatarsController> Avatars;
    // Delete the cached master config before starting.
    bool ClearCachedConfig = false;
    // Win-screen widget rules by event type id; required, may be empty.
    std::shared_ptr<const std::map<std::uint32_t, std::shared_ptr<const WidgetSetupList>>> WidgetSetup;
    // Type ids that may not start new events, and type ids hidden from the
    // public API.
    std::vector<std::uint32_t> DisabledNewEventsSubs;
    std::vector<std::uint32_t> TemporarilyDisabledSubs;
};

} // namespace Corvane::Tallyrun::Events::Core
