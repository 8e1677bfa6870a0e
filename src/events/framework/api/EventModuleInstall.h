#pragma once

#include "core/di/ContextBase.h"

#include <filesystem>
#include <memory>

namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::Tallyrun::Events::Core {
class IEventTypeController;
}

// What an event module's installer (src/events/MODULE/install/) is handed and
// returns; the shell lists the installers in src/app/context/EventModuleInstallers.cpp.
namespace Corvane::Tallyrun {

// What the project context hands every event module's installer. A module
// that needs more names it here, filled in the shell's start-up (src/app/context/ProjectStartupEvents.cpp).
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

} // namespace Corvane::Tallyrun
