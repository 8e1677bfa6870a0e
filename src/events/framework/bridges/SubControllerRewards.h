#pragma once

#include "events/framework/contract/EventsAdapters.h"

#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// The framework's door to paying the events' hints and coins: it forwards
// to the game's rewards adapter and reports nothing back to the module.
// Main thread; the adapter outlives the framework.
class SubControllerRewards {
public:
    void Initialize(IEventsAdapterRewards& adapter) { _adapter = &adapter; }

    IEventsAdapterRewards* Adapter() const { return _adapter; }

    // False before Initialize.
    bool CanShowReward(EventsRewardType rewardType) const {
        return _adapter && _adapter->CanShowReward(rewardType);
    }
    void ClaimReward(const EventsReward& reward) const { ClaimReward(std::vector<EventsReward>{reward}); }
    void ClaimReward(const std::vector<EventsReward>& rewards) const {
        if (_adapter) {
            _adapter->ClaimRewards(rewards);
        }
    }

private:
    IEventsAdapterRewards* _adapter = nullptr;
};

} // namespace Corvane::Tallyrun::Events::Core
