#pragma once

#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/records/MasterConfig.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::WaterSort {

// The award of one event: the first of its configuration's awards, claimed
// through the framework's awards bridge (null: nothing is claimed or
// cached; it must outlive the controller). Main thread.
class WaterSortAwardsController {
public:
    using Awards = Serialization::Array<Core::Records::MasterConfigEventAward>;

    WaterSortAwardsController(const Core::SubControllerAwards* awards, Awards configAwards)
        : _awards(awards), _configAwards(std::move(configAwards)) {}

    // Fetches the pictures of every award of the configuration ahead.
    void Cache() const;
    // A new configuration's awards, cached at once.
    void UseNewAwards(Awards configAwards);
    // Claims the award, synchronised, unless the configuration has none (id 0).
    void TryClaimAward() const;
    // The first award's id; 0 when the configuration has none.
    std::uint32_t GetAwardId() const;

private:
    const Core::SubControllerAwards* _awards;
    Awards _configAwards;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
