#pragma once

#include <cstdint>
#include <string_view>

namespace Corvane::Platform {

// The analytics events of the coins.
class ICoinsAnalyticsSender {
public:
    virtual ~ICoinsAnalyticsSender() = default;

    // "g_got_game_currency": "coins_get" `amount`, "coins_volume" `totalCount`
    // and, unless `type` is empty, "type".
    virtual void SendGotCurrency(std::int32_t amount, std::int32_t totalCount, std::string_view type) = 0;
    // "g_got_game_currency_rewarded": "coins_get" and "coins_volume".
    virtual void SendGotCurrencyRewarded(std::int32_t giveCount, std::int32_t remainingCount) = 0;
    // "g_spent_game_currency": "volume" `spentCount`, "coins_volume" and "type".
    virtual void SendSpentGameCurrency(std::int32_t spentCount, std::int32_t remainingCount,
                                       std::string_view type) = 0;
};

} // namespace Corvane::Platform
