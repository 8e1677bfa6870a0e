/*
 * Creates the controller, initialises it and only then binds it, so nobody finds it half ready; a
 * null Binary throws before the binding.
 */
#include "app/global_parameters/install/GlobalParametersInstall.h"

#include "app/global_parameters/GlobalParametersController.h"
#include "core/di/ServiceBinding.h"

namespace Corvane::Tallyrun {

void Install(Core::ContextBase& context, const GlobalParametersInstallDeps& deps) {
    auto globalParameters = std::make_shared<GlobalParametersController>(deps.Binary);
    globalParameters->Initialize();
    Core::DI::BindService<IGlobalParametersController>(context, globalParameters);
}

} // namespace Corvane::Tallyrun
