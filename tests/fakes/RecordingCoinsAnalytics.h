/*
 * Turns each coin analytics call into one line of text appended to a list, so a test can compare
 * the whole sequence of calls, in order, with expected strings.
 */
#pragma once

#include "session/api/platform/ICoinsAnalyticsSender.h"

#include <string>
#include <vector>

namespace Corvane::Fakes {

// Keeps every coin event as "name:amount:total[:type]".
struct RecordingCoinsAnalytics final : public Platform::ICoinsAnalyticsSender {
    std::vector<std::string> Sent;

    void SendGotCurrency(std::int32_t amount, std::int32_t totalCount, std::string_view type) override {
        // An empty type drops its colon too: (5, 105, "") gives "g_got_game_currency:5:105", while
        // type "win" gives "g_got_game_currency:5:105:win".
        Sent.push_back("g_got_game_currency:" + std::to_string(amount) + ":" + std::to_string(totalCount) +
                       (type.empty() ? "" : ":" + std::string(type)));
    }
    void SendGotCurrencyRewarded(std::int32_t giveCount, std::int32_t remainingCount) override {
        Sent.push_back("g_got_game_currency_rewarded:" + std::to_string(giveCount) + ":" +
                       std::to_string(remainingCount));
    }
    void SendSpentGameCurrency(std::int32_t spentCount, std::int32_t remainingCount,
                               std::string_view type) override {
        // Unlike above, the type's colon stays when the type is empty: (10, 90, "") gives
        // "g_spent_game_currency:10:90:".
        Sent.push_back("g_spent_game_currency:" + std::to_string(spentCount) + ":" +
                       std::to_string(remainingCount) + ":" + std::string(type));
    }
};

} // namespace Corvane::Fakes
