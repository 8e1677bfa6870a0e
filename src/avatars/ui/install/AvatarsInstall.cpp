/*
 * Makes the avatars controller, binds that one shared instance under two service types, and only
 * then initialises it, so listeners to its Initialized event find both bindings in place.
 */
#include "avatars/ui/install/AvatarsInstall.h"

#include "core/di/ServiceBinding.h"
#include "session/api/avatars/IAvatarsController.h"

namespace Corvane::Tallyrun::ModulesImplementation::Avatars {

void Install(Core::ContextBase& context, const AvatarsInstallDeps& deps) {
    const auto controller = MakeAvatarsController(deps.Services, deps.Assets);
    Core::DI::BindService<Corvane::Avatars::AvatarsController>(context, controller);
    Core::DI::BindService<Tallyrun::Avatars::IAvatarsController>(context, controller);
    controller->Initialize();
}

} // namespace Corvane::Tallyrun::ModulesImplementation::Avatars
