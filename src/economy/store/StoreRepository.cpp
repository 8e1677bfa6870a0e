/*
 * Joins the coins state with the store and booster switches. Each rule builds on the one before it
 * and nothing is stored, so a changed switch counts from the next call.
 */
#include "economy/store/StoreRepository.h"

#include "core/data/RequiredArgument.h"

namespace Corvane::Tallyrun::Economy {

StoreRepository::StoreRepository(std::shared_ptr<const ExtendedParamsProvider> extendedParamsProvider,
                                 std::shared_ptr<const Coins::ICoinsFacade> coinsFacade)
    : _extendedParamsProvider(
          DataManagement::RequiredArgument(std::move(extendedParamsProvider), "_extendedParamsProvider")),
      _coinsFacade(DataManagement::RequiredArgument(std::move(coinsFacade), "_coinsFacade")) {}

bool StoreRepository::IsStoreEnabled() const {
    return _coinsFacade->AreCoinsEnabled() && _extendedParamsProvider->GetIsStoreEnabled();
}

bool StoreRepository::CanBuyBoostersWithStore() const {
    return IsStoreEnabled() && _extendedParamsProvider->GetCanStoreUserBuyBoosters();
}

bool StoreRepository::IsUserEligibleToBuyBoosters() const {
    if (!_coinsFacade->AreCoinsEnabled() || !_extendedParamsProvider->GetCanUserBuyBoosters()) {
        return false;
    }
    // With the store off, the two checks above are enough. With "store_enabled" 1 and
    // "store_boosters_for_coins" 0 the answer is false; with "store_enabled" 0 it is true whatever
    // the other says.
    return IsStoreEnabled() ? CanBuyBoostersWithStore() : true;
}

bool StoreRepository::CanBuyBooster(Boosters::BoosterType type) const {
    // The price is asked for only once the player is eligible.
    return IsUserEligibleToBuyBoosters() &&
           _coinsFacade->HasEnoughCoinsFor(_coinsFacade->GetBoosterPrice(type));
}

} // namespace Corvane::Tallyrun::Economy
