#pragma once

#include "economy/api/BoosterType.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/api/IStoreRepository.h"
#include "economy/params/ExtendedParamsProvider.h"

#include <memory>

namespace Corvane::Tallyrun::Economy {

// The theme store's rules as far as the boosters ask them: whether the store
// is on and whether boosters may be bought with coins. Read live.
class StoreRepository final : public IStoreRepository {
public:
    // Both are required ("_extendedParamsProvider", "_coinsFacade").
    StoreRepository(std::shared_ptr<const ExtendedParamsProvider> extendedParamsProvider,
                    std::shared_ptr<const Coins::ICoinsFacade> coinsFacade);

    // Coins on and "store_enabled".
    bool IsStoreEnabled() const;
    // The store on and "store_boosters_for_coins".
    bool CanBuyBoostersWithStore() const;
    // Coins on and "boosters_for_coins"; with the store on, also its own switch.
    bool IsUserEligibleToBuyBoosters() const;
    // Eligible and enough coins for the booster's price.
    bool CanBuyBooster(Boosters::BoosterType type) const override;

private:
    const std::shared_ptr<const ExtendedParamsProvider> _extendedParamsProvider;
    const std::shared_ptr<const Coins::ICoinsFacade> _coinsFacade;
};

} // namespace Corvane::Tallyrun::Economy
