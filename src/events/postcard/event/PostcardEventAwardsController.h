#pragma once

#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <optional>

namespace Corvane::Tallyrun::Events::Postcard {

// The awards one postcard event's config names, by the value the balance
// uses for them (a postcard's index). The framework's door outlives it.
// Main thread.
class PostcardEventAwardsController {
public:
    using Awards = Serialization::Array<Core::Records::MasterConfigEventAward>;

    PostcardEventAwardsController(const Core::SubControllerAwards& door, Awards awards)
        : _door(door), _awards(std::move(awards)) {}

    // Hands the pictures of every configured award to the framework's cache.
    void Cache() const { _door.CacheAwards(&_awards); }
    void UseNewAwards(Awards awards) {
        _awards = std::move(awards);
        Cache();
    }
    // The first award whose Value is `value`; 0 when none.
    std::uint32_t GetAwardId(std::uint32_t value) const {
        for (const auto& award : _awards) {
            if (award.Value == value) {
                return award.AwardId;
            }
        }
        return 0;
    }
    std::optional<std::uint32_t> SelectValue(std::optional<std::uint32_t> value) const {
        return value ? std::optional<std::uint32_t>(GetAwardId(*value)) : std::nullopt;
    }
    // Claimed with sync required; nothing for a value no award has.
    void TryClaimAward(std::uint32_t value) const {
        if (const std::uint32_t id = GetAwardId(value); id != 0) {
            _door.ClaimAward(id, true);
        }
    }

private:
    const Core::SubControllerAwards& _door;
    Awards _awards;
};

} // namespace Corvane::Tallyrun::Events::Postcard
