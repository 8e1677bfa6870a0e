#pragma once

#include "session/api/platform/ICoinsAnalyticsSender.h"

namespace Corvane::Platform {

// The coins' analytics events, sent as the coins facade reports each change.
class CoinsAnalyticsSender final : public ICoinsAnalyticsSender {
public:
    void SendGotCurrency(std::int32_t amount, std::int32_t totalCount, std::string_view type) override;
    void SendGotCurrencyRewarded(std::int32_t giveCount, std::int32_t remainingCount) override;
    void SendSpentGameCurrency(std::int32_t spentCount, std::int32_t remainingCount,
                               std::string_view type) override;
};

} // namespace Corvane::Platform
