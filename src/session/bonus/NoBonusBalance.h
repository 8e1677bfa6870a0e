#pragma once

#include "session/bonus/IBonusBalance.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// No balance loaded: no bonus offer is ever drawn.
class NoBonusBalance final : public IBonusBalance {
public:
    std::shared_ptr<const BonusBalanceConfig> GetBonusBalanceConfig() const override { return nullptr; }
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
