#pragma once

namespace Corvane::Tallyrun::Economy {

// The saved coin bet, as far as the game session asks about it.
class IExtraChallengeDataManager {
public:
    virtual ~IExtraChallengeDataManager() = default;

    // A bet is held for the running default game.
    virtual bool HasCurrentBet() const = 0;
};

} // namespace Corvane::Tallyrun::Economy
