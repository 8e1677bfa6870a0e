/*
 * Builds the content provider and the awards manager, initializes the manager and binds it in the
 * context for others to find. Init comes before SetOptions, which reads and writes the data that
 * Init creates, and before the binding, so whoever resolves the manager gets a started one.
 */
#include "awards/install/AwardsInstall.h"

#include "awards/images/IAwardsContentProvider.h"
#include "awards/manager/AwardsManager.h"
#include "base/Exceptions.h"
#include "core/di/ServiceBinding.h"
#include "l10n/LocalizationControllerBase.h"

namespace Corvane::Awards {

AwardsModule Install(Core::ContextBase& context, const AwardsInstallDeps& deps) {
    if (!deps.Json) {
        throw Base::ArgumentNullException("JsonProviderTallyrun");
    }
    if (!deps.Routines) {
        throw Base::ArgumentNullException("RoutineManager");
    }
    AwardsModule made;
    made.Content = std::make_unique<CvcsAwardsContentProvider>(deps.App, deps.Network);
    made.Manager = std::make_shared<AwardsManager>();
    // The language callback holds the controller weakly: it does not prolong its life, and gives
    // an empty code once it is gone.
    const std::weak_ptr<Localization::LocalizationControllerBase> localization = deps.Localization;
    made.Manager->Init({*deps.Text, *deps.Json, *deps.App, *deps.Network, *deps.Localization,
                        [localization] {
                            const auto controller = localization.lock();
                            return controller ? controller->GetActualFileCode() : std::string();
                        },
                        *deps.Ab, AwardsServiceLinks::FromServerSettings(), *made.Content, *deps.Routines},
                       AwardsManagerSettings::Read(deps.Assets / "settings" / "AwardsManagerSettings.json"));
    made.Manager->SetOptions(ActiveOptions::Events);
    Core::DI::BindService<AwardsManager>(context, made.Manager);
    return made;
}

} // namespace Corvane::Awards
