#pragma once

#include "core/di/ContextBase.h"

#include <memory>

namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Net {
class IResourceProviderFacade;
}
namespace Corvane::Platform {
class ICoinsAnalyticsSender;
class IConfigController;
class IGameErrorsAndExceptionsAnalyticsSender;
} // namespace Corvane::Platform
namespace Corvane::Tallyrun::Coins {
class CoinsParamsWrapper;
class ICoinsFacade;
} // namespace Corvane::Tallyrun::Coins
namespace Corvane::Tallyrun::Data {
class GameModelManager;
class UserProfileManager;
} // namespace Corvane::Tallyrun::Data
namespace Corvane::Tallyrun::Economy {
class ExtendedParamsProvider;
}

// The coins and the store that sells them.
namespace Corvane::Tallyrun::Economy {

struct StoreInstallDeps {
    std::shared_ptr<Coins::CoinsParamsWrapper> CoinsParams;
    std::shared_ptr<ExtendedParamsProvider> Params;
    std::shared_ptr<Platform::IConfigController> Config;
    std::shared_ptr<Data::UserProfileManager> UserProfile;
    std::shared_ptr<Data::GameModelManager> GameModel;
    std::shared_ptr<Platform::ICoinsAnalyticsSender> CoinsAnalytics;
    // The coins' and the store's saved state, with backups.
    std::shared_ptr<DataManagement::IDataProvider> BackupBinary;
    std::shared_ptr<Net::IResourceProviderFacade> Resources;
    std::shared_ptr<Localization::ILocalizationController> Localization;
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
};

// Binds the coins' facade and the store's repository (as itself and
// IStoreRepository); returns the facade.
std::shared_ptr<Coins::ICoinsFacade> Install(Core::ContextBase& context, const StoreInstallDeps& deps);

} // namespace Corvane::Tallyrun::Economy
