/*
 * Turns each coin change into one analytics event: the event is created by name, filled with the
 * amounts as given, and sent under the method's own name. No state is kept between calls.
 */
#include "platform/game_analytics/CoinsAnalyticsSender.h"

#include "core/api/CorvaneAnalytics.h"
#include "platform/api/AnalyticsConstants.h"

namespace Corvane::Platform {

namespace Names = AnalyticsConstants;

void CoinsAnalyticsSender::SendGotCurrency(std::int32_t amount, std::int32_t totalCount,
                                           std::string_view type) {
    auto& event = CorvaneAnalytics::Create(Names::EventGotCurrency);
    event.AddParam(Names::ParameterCoinsGet, amount).AddParam(Names::ParameterCoinsVolume, totalCount);
    // An empty type leaves the parameter out, which is why the event is held by reference here
    // rather than built in one chain.
    if (!type.empty()) {
        event.AddParam(Names::ParameterType, type);
    }
    event.Send(false, "SendGotCurrency");
}

void CoinsAnalyticsSender::SendGotCurrencyRewarded(std::int32_t giveCount, std::int32_t remainingCount) {
    CorvaneAnalytics::Create(Names::EventGotCurrencyRewarded)
        .AddParam(Names::ParameterCoinsGet, giveCount)
        .AddParam(Names::ParameterCoinsVolume, remainingCount)
        .Send(false, "SendGotCurrencyRewarded");
}

// Unlike SendGotCurrency, this adds the type even when it is empty, so the parameter is present in
// each spending event.
void CoinsAnalyticsSender::SendSpentGameCurrency(std::int32_t spentCount, std::int32_t remainingCount,
                                                 std::string_view type) {
    CorvaneAnalytics::Create(Names::EventSpentCurrency)
        .AddParam(Names::ParameterVolume, spentCount)
        .AddParam(Names::ParameterCoinsVolume, remainingCount)
        .AddParam(Names::ParameterType, type)
        .Send(false, "SendSpentGameCurrency");
}

} // namespace Corvane::Platform
