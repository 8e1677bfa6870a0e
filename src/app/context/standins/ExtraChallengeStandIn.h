#pragma once

#include "economy/api/IExtraChallengeDataManager.h"

namespace Corvane::Tallyrun {

// The coin bet until the economy exists: never a bet.
class ExtraChallengeStandIn final : public Economy::IExtraChallengeDataManager {
public:
    bool HasCurrentBet() const override { return false; }
};

} // namespace Corvane::Tallyrun
