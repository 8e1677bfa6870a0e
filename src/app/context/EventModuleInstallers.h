#pragma once

#include "core/di/ContextBase.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::Tallyrun::Events::Core {
class IEventTypeController;
}

namespace Corvane::Tallyrun {

// What the project context hands every event module's installer. A module
// that needs more names it here, filled in ProjectStartupSteps.cpp.
struct EventModuleInstallDeps {
    std::filesystem::path Assets;
    std::shared_ptr<DataManagement::IDataProvider> Text;
    std::shared_ptr<DataManagement::IDataProvider> Binary;
};

// One event module: its installer binds what the module offers in `context`
// and returns the type the events framework runs.
struct EventModuleInstaller {
    const char* Name;
    std::shared_ptr<Events::Core::IEventTypeController> (*Install)(::Corvane::Core::ContextBase& context,
                                                                    const EventModuleInstallDeps& deps);
};

// Runs the event modules' installers in the game's order (the table in
// EventModuleInstallers.cpp) and returns their types, in that order, for the
// framework (step 4, just before the framework is made).
std::vector<std::shared_ptr<Events::Core::IEventTypeController>>
InstallEventModules(::Corvane::Core::ContextBase& context, const EventModuleInstallDeps& deps);

} // namespace Corvane::Tallyrun
