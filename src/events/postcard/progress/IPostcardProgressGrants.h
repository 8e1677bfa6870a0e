#pragma once

#include "events/framework/contract/EventContractTypes.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::Postcard {

// What the progress rules pay through: the framework's rewards door and the
// event's configured awards and avatars. The event implements it; calls
// never fail back to the rules. Main thread.
class IPostcardProgressGrants {
public:
    virtual ~IPostcardProgressGrants() = default;

    virtual void ClaimReward(const Core::EventsReward& reward) = 0;
    // The id of the first configured award whose Value is `value`; 0 when none.
    virtual std::uint32_t AwardIdOf(std::uint32_t value) const = 0;
    // Claims the award configured for that value; nothing for none.
    virtual void ClaimAward(std::uint32_t value) = 0;
    virtual std::uint32_t AvatarIdOf(std::uint32_t value) const = 0;
    // Nothing for the id 0.
    virtual void ClaimAvatar(std::uint32_t avatarId) = 0;
    // The module supports avatars and the event's config lists some.
    virtual bool IsAvatars() const = 0;
};

} // namespace Corvane::Tallyrun::Events::Postcard
