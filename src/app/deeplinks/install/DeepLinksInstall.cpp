/*
 * Binds one shared DeepLinkController into the context. The routines and links are checked first
 * because they are dereferenced here; a null App is refused by the controller's constructor.
 */
#include "app/deeplinks/install/DeepLinksInstall.h"

#include "app/deeplinks/DeepLinkController.h"
#include "base/Exceptions.h"

namespace Corvane::Tallyrun {

void Install(Core::ContextBase& context, const DeepLinksInstallDeps& deps) {
    if (!deps.Routines) {
        throw Base::ArgumentNullException("RoutineManager");
    }
    if (!deps.Links) {
        throw Base::ArgumentNullException("IVaneStaticUtils");
    }
    context.Bind<DeepLinkController>(std::make_shared<DeepLinkController>(
        deps.App, deps.InterstitialStateChanged, *deps.Routines, *deps.Links));
}

} // namespace Corvane::Tallyrun
