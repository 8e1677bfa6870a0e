#pragma once

#include "core/di/ContextBase.h"

#include <filesystem>
#include <memory>

namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}
namespace Corvane::Localization {
class ILocalizationController;
}

// The rewarded flow over the adverts module.
namespace Corvane::Platform {

class IAdsManager;
class IConfigController;
class IVaneUtils;

struct RewardedInstallDeps {
    std::filesystem::path Assets;
    std::shared_ptr<IAdsManager> Ads;
    std::shared_ptr<IConfigController> Config;
    std::shared_ptr<IVaneUtils> Utils;
    std::shared_ptr<Tallyrun::Sound::IPlaybackController> Sounds;
    std::shared_ptr<const Localization::ILocalizationController> Localization;
};

// Binds the wrapper over the game's settings
// (assets/settings/rewarded_settings.json) as itself and as the screens'
// IRewardedWrapper; a scene gives it its windows manager. The adverts and
// the utilities are required (ArgumentNullException naming them).
void Install(Core::ContextBase& context, const RewardedInstallDeps& deps);

} // namespace Corvane::Platform
