/*
 * Creates the coins facade first, because the store repository takes it as one of its services,
 * and binds each in the context as soon as it is built.
 */
#include "economy/ui/store/install/StoreInstall.h"

#include "core/di/ServiceBinding.h"
#include "economy/coins/CreateCoinsFacade.h"
#include "economy/ui/store/StoreRepository.h"
#include "records/game/GameModelManager.h"
#include "records/user/UserProfileManager.h"

namespace Corvane::Tallyrun::Economy {

std::shared_ptr<Coins::ICoinsFacade> Install(Core::ContextBase& context, const StoreInstallDeps& deps) {
    using Core::DI::BindService;
    auto coins =
        Coins::CreateCoinsFacade(deps.CoinsParams, deps.BackupBinary, deps.CoinsAnalytics, deps.GameModel);
    BindService<Coins::ICoinsFacade>(context, coins);
    StoreRepository::Services store;
    store.Params = deps.Params;
    store.Config = deps.Config;
    store.UserProfile = deps.UserProfile;
    store.Coins = coins;
    // The same provider already went to the coins facade above, so both work on one saved state.
    store.Records = deps.BackupBinary;
    store.Resources = deps.Resources;
    store.Localization = deps.Localization;
    store.Errors = deps.Errors;
    auto repository = std::make_shared<StoreRepository>(std::move(store));
    // Both bindings get the same object, so either type leads to the same repository state.
    BindService<StoreRepository>(context, repository);
    BindService<IStoreRepository>(context, repository);
    return coins;
}

} // namespace Corvane::Tallyrun::Economy
