/*
 * Creates the advert services and binds them in a context under their interfaces. InstallAdverts
 * comes first in practice, since both Install overloads take the ads manager it returns through
 * their deps. Bound services are shared with the context, while the status bar controller is
 * handed to the caller alone.
 */
#include "platform/ui/game_ads/install/AdvertsInstall.h"

#include "core/di/ServiceBinding.h"
#include "platform/api/IAdsManager.h"
#include "platform/ui/game_ads/AdsManagerTallyrun.h"
#include "platform/ui/game_ads/AdsStatusBarVisibilityController.h"
#include "platform/ui/game_ads/CrossPromoController.h"
#include "platform/ui/game_ads/TallyrunBannerTypeProvider.h"
#include "records/game/GameModelManager.h"
#include "records/user/UserProfileManager.h"

namespace Corvane::Platform {

using Core::DI::BindService;

std::shared_ptr<AdsManagerTallyrun> InstallAdverts(Core::ContextBase& context) {
    auto ads = AdsManagerTallyrun::Create(context);
    context.BindWithImplementation<IAdsManager>(ads);
    BindService<IAdsManagerTallyrun>(context, ads);
    BindService<IBannerAdverts>(context, ads);
    return ads;
}

void Install(Core::ContextBase& context, const CrossPromoInstallDeps& deps) {
    // A null GameModel, Ads, UserProfile or Utils makes the constructor throw before anything is
    // bound.
    BindService<ICrossPromoController>(
        context, std::make_shared<CrossPromoController>(
                     deps.Utils, deps.UserProfile, deps.Ads, deps.App, deps.GameModel,
                     CrossPromoController::Hooks{deps.IsQuitting, deps.IsMainMenuOnTop}));
}

std::unique_ptr<AdsStatusBarVisibilityController> Install(Core::ContextBase& context,
                                                          const BannerInstallDeps& deps) {
    auto statusBar = std::make_unique<AdsStatusBarVisibilityController>(deps.Ads, deps.Utils, deps.App);
    // Binary must not be null here. Constructing the provider reads the saved banner kind at once
    // and may write it.
    BindService<IBannerTypeProvider>(context, std::make_shared<TallyrunBannerTypeProvider>(*deps.Binary));
    return statusBar;
}

} // namespace Corvane::Platform
