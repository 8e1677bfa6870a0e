#pragma once

#include "economy/api/IStoreRepository.h"

namespace Corvane::Tallyrun::Economy {

// No store: nothing can be bought.
class NoStoreRepository final : public IStoreRepository {
public:
    bool CanBuyBooster(Boosters::BoosterType) const override { return false; }
};

} // namespace Corvane::Tallyrun::Economy
