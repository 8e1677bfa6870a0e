#pragma once

#include "economy/api/BoosterType.h"

namespace Corvane::Tallyrun::Economy {

class IStoreRepository {
public:
    virtual ~IStoreRepository() = default;

    // The store sells the booster and the player has the coins for it.
    virtual bool CanBuyBooster(Boosters::BoosterType type) const = 0;
};

} // namespace Corvane::Tallyrun::Economy
