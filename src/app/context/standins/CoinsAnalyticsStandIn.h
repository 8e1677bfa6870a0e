#pragma once

#include "platform/api/ICoinsAnalyticsSender.h"

namespace Corvane::Tallyrun {

// The coins' analytics until the coins analytics sender exists: the coin
// events are not sent.
class CoinsAnalyticsStandIn final : public Platform::ICoinsAnalyticsSender {
public:
    void SendGotCurrency(std::int32_t, std::int32_t, std::string_view) override {}
    void SendGotCurrencyRewarded(std::int32_t, std::int32_t) override {}
    void SendSpentGameCurrency(std::int32_t, std::int32_t, std::string_view) override {}
};

} // namespace Corvane::Tallyrun
