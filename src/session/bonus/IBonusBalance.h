#pragma once

#include "session/api/BonusRecords.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// Where the bonus offers' balance comes from.
class IBonusBalance {
public:
    virtual ~IBonusBalance() = default;
    // The balance in force; null while there is none, and no offer is drawn.
    virtual std::shared_ptr<const BonusBalanceConfig> GetBonusBalanceConfig() const = 0;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
