#pragma once

#include "core/di/ContextBase.h"
#include "events/framework/api/EventModuleIdentity.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::LocalDataStorage {
class LocalStorage;
}
namespace Corvane::Tallyrun::Events::Core {
class IEventTypeController;
}
namespace Corvane::VaneUI::Widgets {
struct VaneWidgetSetup;
}

// What an event module's installer (src/events/MODULE/ui/install/) is handed and
// returns; the shell lists the installers in src/app/context/EventModuleInstallers.cpp.
namespace Corvane::Tallyrun {

// What the project context hands every event module's installer. A module
// that needs more names it here, filled in the shell's start-up (src/app/context/ProjectStartupEvents.cpp).
struct EventModuleInstallDeps {
    std::filesystem::path Assets;
    std::shared_ptr<DataManagement::IDataProvider> Text;
    std::shared_ptr<DataManagement::IDataProvider> Binary;
    // The game's saved-file store; null in a start-up without one. Outlives the modules.
    LocalDataStorage::LocalStorage* Storage = nullptr;
    // Fixes a module's random draws, so that a scripted run repeats; none: drawn afresh.
    std::optional<std::int32_t> Seed;
};

// What an installed module hands the game: the type the events framework
// runs, and the rules of the cards it adds to the win screen, in order (each
// a level mode, the game modes of its progress and promo cards, and the
// kind of card; none: the type adds no card). A rule naming a level or game
// mode the game does not have leaves the whole module out at start-up.
struct EventModuleInstalled {
    std::shared_ptr<Events::Core::IEventTypeController> Type;
    std::vector<VaneUI::Widgets::VaneWidgetSetup> WidgetSetups;
    // Who the module is (EventModuleIdentity.h); its TypeId is its type's.
    EventModuleIdentity Identity{};
};

// One event module: its installer binds what the module offers in `context`
// and answers its type and card rules.
struct EventModuleInstaller {
    const char* Name;
    EventModuleInstalled (*Install)(::Corvane::Core::ContextBase& context,
                                    const EventModuleInstallDeps& deps);
};

} // namespace Corvane::Tallyrun
