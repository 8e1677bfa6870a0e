#pragma once

#include "core/di/ContextBase.h"
#include "events/framework/api/EventModuleInstall.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun {

// Runs the event modules' installers in the game's order (the table in
// EventModuleInstallers.cpp) and returns their types, in that order, for the
// framework (step 4, just before the framework is made).
std::vector<std::shared_ptr<Events::Core::IEventTypeController>>
InstallEventModules(::Corvane::Core::ContextBase& context, const EventModuleInstallDeps& deps);

} // namespace Corvane::Tallyrun
