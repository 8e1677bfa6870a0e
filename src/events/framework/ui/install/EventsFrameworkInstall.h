#pragma once

#include "core/di/ContextBase.h"
#include "events/framework/binding/EventsBindingServices.h"
#include "events/framework/contract/EventTypeFeatures.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Corvane::Awards {
class AwardsManager;
}
namespace Corvane::Localization {
class LocalizationControllerBase;
}
namespace Corvane::Net {
class CNetwork;
}
namespace Corvane::Platform {
class IAdsManagerTallyrun;
class IConfigController;
class IVaneAbController;
class IVaneAppController;
class IVaneUtils;
class IVaneZendesk;
} // namespace Corvane::Platform
namespace Corvane::Tallyrun::Data {
class GameModelManager;
class GameProfileManager;
} // namespace Corvane::Tallyrun::Data
namespace Corvane::Tallyrun::Economy {
class ExtendedParamsProvider;
}
namespace Corvane::Tallyrun::Gameplay {
class IGameEvents;
}
namespace Corvane::Tallyrun::Queue {
class VaneQueueManager;
}
namespace Corvane::Tallyrun::Events::Binding {
class EventsCoreWrapper;
}
namespace Corvane::Tallyrun::Events::Core {
class ClientEventsBannersController;
class IEventTypeController;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events {

struct EventsFrameworkInstallDeps {
    std::filesystem::path Assets;
    // The event modules, in the game's order, and their win-screen card
    // rules by type id.
    std::vector<std::shared_ptr<Core::IEventTypeController>> Types;
    std::map<std::uint32_t, std::shared_ptr<const Core::WidgetSetupList>> WidgetSetup;
    // What the binding works on: the game's records, coins and adverts, the
    // screens and the ways to start a game that the shell knows.
    Binding::EventsBindingServices Binding;
    std::shared_ptr<Platform::IVaneAppController> App;
    std::shared_ptr<Platform::IConfigController> Config;
    std::shared_ptr<Platform::IVaneAbController> Ab;
    std::shared_ptr<Platform::IVaneUtils> Utils;
    std::shared_ptr<Net::CNetwork> Network;
    std::shared_ptr<Platform::IVaneZendesk> SupportDesk;
    std::shared_ptr<Awards::AwardsManager> Awards;
    // The level preparation's.
    std::shared_ptr<Gameplay::IGameEvents> GameEvents;
    std::shared_ptr<Data::GameModelManager> GameModel;
    std::shared_ptr<Data::GameProfileManager> GameProfile;
    std::shared_ptr<Queue::VaneQueueManager> QueueManager;
    std::shared_ptr<Economy::ExtendedParamsProvider> Params;
    std::function<bool()> HasGameWindow;
    // Plays the game window's holiday widget and calls `done` when it ends;
    // false (and `done` never called) when it did not start. Empty: none.
    std::function<bool(std::function<void()> done)> TryStartWidgetAnimation;
    // Told when the player lets go of the menu's strip.
    std::shared_ptr<Platform::IAdsManagerTallyrun> Ads;
    // The texts of the framework and of the menu's banners.
    std::shared_ptr<Localization::LocalizationControllerBase> Localization;
};

struct EventsFramework {
    std::shared_ptr<Binding::EventsCoreWrapper> Wrapper;
    std::shared_ptr<Core::ClientEventsBannersController> Banners;
};

// The events framework through the game's binding; logs "events: N event
// types" (or "events: switched off"). Binds the wrapper (as itself and
// IEventsCoreWrapper), its public side for deep links and reminders, the
// level preparation, the events' scene settings (EventsSceneSettings, with
// every template the framework's settings name registered) and the menu
// strip's banner sources, whose events area
// shows a banner only when an event module asks for one.
EventsFramework Install(::Corvane::Core::ContextBase& context, EventsFrameworkInstallDeps deps);

} // namespace Corvane::Tallyrun::Events
