#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Coins {

// Why the coin count changed, as the coins' analytics name it.
enum class CoinsCountChangeType : std::int32_t { Other = 6 };

class ICoinsFacade {
public:
    virtual ~ICoinsFacade() = default;

    virtual void AddCoins(std::int32_t count, CoinsCountChangeType changeType) = 0;
    // Outside the tutorial, counts a finished game toward the coin box.
    virtual void OnGameFinished() = 0;
};

} // namespace Corvane::Tallyrun::Coins
