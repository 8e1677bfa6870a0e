#pragma once

#include <algorithm>
#include <cstdint>

namespace Corvane::Tallyrun::Coins {

// Why the coin count changed; AddCoins reports a gain by it.
enum class CoinsCountChangeType : std::int32_t {
    Initial = 0,        // start coins of a new record; not reported
    BoxRegular = 1,     // the coin box after a finished game
    BoxRewarded = 2,    // the box's extra coins after a rewarded advert
    ExtraChallenge = 3, // the coin bet's prize
    MyPets = 4,
    Subtract = 5, // marks a spending in CountChanged
    Other = 6,    // event rewards, the chosen bonus's coins, a shown value's changes; not reported
};

// One change of the coin count.
struct CoinTransactionData {
    std::int32_t From = 0;
    std::int32_t To = 0;
    CoinsCountChangeType Type = CoinsCountChangeType::Initial;

    std::int32_t Amount() const { return To - From; }

    // From the smaller From, by both amounts, of a's type.
    static CoinTransactionData Combine(const CoinTransactionData& a, const CoinTransactionData& b) {
        const std::int32_t from = std::min(a.From, b.From);
        return {from, from + a.Amount() + b.Amount(), a.Type};
    }

    friend bool operator==(const CoinTransactionData&, const CoinTransactionData&) = default;
};

} // namespace Corvane::Tallyrun::Coins
