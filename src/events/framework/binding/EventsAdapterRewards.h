#pragma once

#include "economy/api/ICoinsFacade.h"
#include "events/framework/contract/EventsAdapters.h"
#include "records/api/IUserProfileManager.h"
#include "session/api/platform/IAdsManagerTallyrun.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Events::Binding {

// Pays the events' rewards: hints into the profile, coins through the coins
// facade (change type Other); custom rewards are the module's own business.
// An amount is capped at the largest signed count and the sum saturates.
class EventsAdapterRewards final : public Core::IEventsAdapterRewards {
public:
    // All three required: a missing one throws ArgumentNullException naming
    // it ("AdsManager", "CoinsFacade", "UserProfileManager").
    EventsAdapterRewards(std::shared_ptr<Platform::IAdsManagerTallyrun> adsManager,
                         std::shared_ptr<Coins::ICoinsFacade> coinsFacade,
                         std::shared_ptr<Data::IUserProfileManager> userProfileManager);

    bool CanShowReward(Core::EventsRewardType) override { return true; }
    void ClaimRewards(const std::vector<Core::EventsReward>& rewards) override;

private:
    std::shared_ptr<Platform::IAdsManagerTallyrun> _adsManager;
    std::shared_ptr<Coins::ICoinsFacade> _coinsFacade;
    std::shared_ptr<Data::IUserProfileManager> _userProfileManager;
};

} // namespace Corvane::Tallyrun::Events::Binding
