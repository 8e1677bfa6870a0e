#include "app/context/EventModuleInstallers.h"

#include <initializer_list>

namespace Corvane::Tallyrun {

namespace {

// The event modules, in the game's order; a module adds itself with its
// install folder (src/events/MODULE/install/, whose installer has the shape of
// EventModuleInstaller in events/framework/api/EventModuleInstall.h) and one
// line here. To come, in
// this order: postcard, holiday, book, snakes and ladders, water sort, croco
// quest.
constexpr std::initializer_list<EventModuleInstaller> EventModules = {
};

} // namespace

std::vector<std::shared_ptr<Events::Core::IEventTypeController>>
InstallEventModules(::Corvane::Core::ContextBase& context, const EventModuleInstallDeps& deps) {
    std::vector<std::shared_ptr<Events::Core::IEventTypeController>> types;
    for (const EventModuleInstaller& module : EventModules) {
        types.push_back(module.Install(context, deps));
    }
    return types;
}

} // namespace Corvane::Tallyrun
