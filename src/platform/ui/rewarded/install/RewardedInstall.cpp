/*
 * Builds one initialised RewardedWrapper and binds that same object under two types.
 */
#include "platform/ui/rewarded/install/RewardedInstall.h"

#include "base/Exceptions.h"
#include "core/di/ServiceBinding.h"
#include "platform/rewarded/RewardedManagerSettings.h"
#include "platform/ui/rewarded/RewardedWrapper.h"

namespace Corvane::Platform {

void Install(Core::ContextBase& context, const RewardedInstallDeps& deps) {
    // Both checks come before the settings file is loaded, so a missing dependency is reported
    // first. Config, Localization and Sounds are passed on unchecked.
    if (!deps.Utils) {
        throw Base::ArgumentNullException("IVaneUtils");
    }
    if (!deps.Ads) {
        throw Base::ArgumentNullException("IAdsManager");
    }
    auto wrapper = std::make_shared<RewardedWrapper>(
        deps.Ads, RewardedManagerSettings::Load(deps.Assets / "settings" / "rewarded_settings.json"),
        deps.Config, deps.Utils);
    // Runs before the bindings, so whoever resolves the wrapper finds its manager made.
    wrapper->InitializeRewardedManager(deps.Localization);
    wrapper->SetSounds(deps.Sounds);
    Core::DI::BindService<RewardedWrapper>(context, wrapper);
    Core::DI::BindService<IRewardedWrapper>(context, wrapper);
}

} // namespace Corvane::Platform
