#pragma once

#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/records/MasterConfig.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The award of one event: the first of its configuration's awards, claimed
// with sync through the framework's awards bridge (null: nothing is claimed
// or cached; it must outlive the controller). Main thread.
class CrocoQuestAwardsController {
public:
    using Awards = Serialization::Array<Core::Records::MasterConfigEventAward>;

    CrocoQuestAwardsController(const Core::SubControllerAwards* awards, Awards configAwards)
        : _awards(awards), _configAwards(std::move(configAwards)) {}

    void Cache() const {
        if (_awards) {
            _awards->CacheAwards(&_configAwards);
        }
    }
    void UseNewAwards(Awards configAwards) {
        _configAwards = std::move(configAwards);
        Cache();
    }
    void TryClaimAward() const {
        if (const std::uint32_t id = GetAwardId(); id != 0 && _awards) {
            _awards->ClaimAward(id, true);
        }
    }
    // 0 when the configuration has none.
    std::uint32_t GetAwardId() const { return _configAwards.empty() ? 0 : _configAwards.front().AwardId; }

private:
    const Core::SubControllerAwards* _awards;
    Awards _configAwards;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
