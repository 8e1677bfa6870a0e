#pragma once

#include "core/di/ContextBase.h"
#include "events/framework/api/EventModuleInstall.h"
#include "events/framework/contract/EventTypeFeatures.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace Corvane::Tallyrun {

// The event modules' types, in the game's order, and their win-screen card
// rules by type id, for the framework.
struct InstalledEventModules {
    std::vector<std::shared_ptr<Events::Core::IEventTypeController>> Types;
    std::map<std::uint32_t, std::shared_ptr<const Events::Core::WidgetSetupList>> WidgetSetup;
    // Who each installed module is, in the same order, for the binding.
    EventModuleIdentities Identities;
};

// The game's event modules, in the game's order (the table in
// EventModuleInstallers.cpp).
std::span<const EventModuleInstaller> GameEventModules();

// Runs the event modules' installers in order (the game's table, or a test
// program's own) just before the framework is made in step 4. A module whose card rules name a level or
// game mode the game does not have is left out with one error line; the
// others run.
InstalledEventModules InstallEventModules(::Corvane::Core::ContextBase& context,
                                          const EventModuleInstallDeps& deps,
                                          std::span<const EventModuleInstaller> modules);

} // namespace Corvane::Tallyrun
