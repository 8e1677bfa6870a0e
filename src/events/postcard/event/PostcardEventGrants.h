#pragma once

#include "events/framework/bridges/SubControllerRewards.h"
#include "events/postcard/event/PostcardEventAvatarsController.h"
#include "events/postcard/event/PostcardEventAwardsController.h"
#include "events/postcard/progress/IPostcardProgressGrants.h"

namespace Corvane::Tallyrun::Events::Postcard {

// One event's payments as its progress rules make them: rewards through the
// framework's rewards door, awards and avatars through the event's
// controllers. All three outlive it. Main thread.
class PostcardEventGrants final : public IPostcardProgressGrants {
public:
    PostcardEventGrants(const Core::SubControllerRewards& rewards,
                        const PostcardEventAwardsController& awards,
                        const PostcardEventAvatarsController& avatars)
        : _rewards(rewards), _awards(awards), _avatars(avatars) {}

    void ClaimReward(const Core::EventsReward& reward) override { _rewards.ClaimReward(reward); }
    std::uint32_t AwardIdOf(std::uint32_t value) const override { return _awards.GetAwardId(value); }
    void ClaimAward(std::uint32_t value) override { _awards.TryClaimAward(value); }
    std::uint32_t AvatarIdOf(std::uint32_t value) const override { return _avatars.GetAvatarId(value); }
    void ClaimAvatar(std::uint32_t avatarId) override { _avatars.TryClaimAvatar(avatarId); }
    bool IsAvatars() const override { return _avatars.IsSupportAvatars() && _avatars.IsAvatars(); }

private:
    const Core::SubControllerRewards& _rewards;
    const PostcardEventAwardsController& _awards;
    const PostcardEventAvatarsController& _avatars;
};

} // namespace Corvane::Tallyrun::Events::Postcard
