#pragma once

#include "core/di/ContextBase.h"

#include <functional>
#include <memory>

namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::Tallyrun::Data {
class GameModelManager;
class UserProfileManager;
} // namespace Corvane::Tallyrun::Data

// The adverts module: the ads manager, the banner's status bar and kind,
// and the cross-promotion.
namespace Corvane::Platform {

class AdsManagerTallyrun;
class AdsStatusBarVisibilityController;
class IVaneAppController;
class IVaneUtils;

// Binds the ads manager as IAdsManager, IAdsManagerTallyrun and
// IBannerAdverts; it reads the project context it is bound in.
std::shared_ptr<AdsManagerTallyrun> InstallAdverts(Core::ContextBase& context);

struct CrossPromoInstallDeps {
    std::shared_ptr<IVaneUtils> Utils;
    std::shared_ptr<Tallyrun::Data::UserProfileManager> UserProfile;
    std::shared_ptr<AdsManagerTallyrun> Ads;
    std::shared_ptr<IVaneAppController> App;
    std::shared_ptr<Tallyrun::Data::GameModelManager> GameModel;
    std::function<bool()> IsQuitting;
    // The main menu is on top of the menu scene.
    std::function<bool()> IsMainMenuOnTop;
};

// Binds the cross-promotion.
void Install(Core::ContextBase& context, const CrossPromoInstallDeps& deps);

struct BannerInstallDeps {
    std::shared_ptr<AdsManagerTallyrun> Ads;
    std::shared_ptr<IVaneUtils> Utils;
    std::shared_ptr<IVaneAppController> App;
    // Holds the banner kind shown last; outlives the context's services.
    DataManagement::IDataProvider* Binary = nullptr;
};

// Makes the status bar's rule over the banner (kept and disposed by the
// caller) and binds the banner kind's provider.
std::unique_ptr<AdsStatusBarVisibilityController> Install(Core::ContextBase& context,
                                                          const BannerInstallDeps& deps);

} // namespace Corvane::Platform
