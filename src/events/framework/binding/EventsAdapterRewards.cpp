/*
 * Pays a reward list entry by entry, with no rollback if a later one throws. Each hint reward
 * reads the count the previous one stored, so several in one list add up. The constructor rejects
 * null services, which lets ClaimRewards use them untested.
 */
#include "events/framework/binding/EventsAdapterRewards.h"

#include "base/Exceptions.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Corvane::Tallyrun::Events::Binding {

namespace {

constexpr std::int64_t MaxCount = std::numeric_limits<std::int32_t>::max();

// Compares in 64 bits, where both the unsigned amount and the limit fit: 3000000000 becomes
// 2147483647 instead of a negative number.
std::int32_t CappedAmount(std::uint32_t amount) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(amount, MaxCount));
}

} // namespace

EventsAdapterRewards::EventsAdapterRewards(std::shared_ptr<Platform::IAdsManagerTallyrun> adsManager,
                                           std::shared_ptr<Coins::ICoinsFacade> coinsFacade,
                                           std::shared_ptr<Data::IUserProfileManager> userProfileManager)
    : _adsManager(std::move(adsManager)), _coinsFacade(std::move(coinsFacade)),
      _userProfileManager(std::move(userProfileManager)) {
    if (!_adsManager) {
        throw Base::ArgumentNullException("AdsManager");
    }
    if (!_coinsFacade) {
        throw Base::ArgumentNullException("CoinsFacade");
    }
    if (!_userProfileManager) {
        throw Base::ArgumentNullException("UserProfileManager");
    }
}

void EventsAdapterRewards::ClaimRewards(const std::vector<Core::EventsReward>& rewards) {
    for (const Core::EventsReward& reward : rewards) {
        switch (reward.RewardType) {
        case Core::EventsRewardType::Hints: {
            // Summed in 64 bits before the cap: 2147483640 hints plus 10 make 2147483650, stored
            // as 2147483647.
            const std::int64_t sum = std::int64_t{_userProfileManager->Hints()} + CappedAmount(reward.Amount);
            _userProfileManager->SetHints(static_cast<std::int32_t>(std::min(sum, MaxCount)));
            break;
        }
        case Core::EventsRewardType::Coins:
            // Only the amount is capped here; the resulting balance is left to the facade.
            _coinsFacade->AddCoins(CappedAmount(reward.Amount), Coins::CoinsCountChangeType::Other);
            break;
        case Core::EventsRewardType::Custom:
            break;
        }
    }
}

} // namespace Corvane::Tallyrun::Events::Binding
