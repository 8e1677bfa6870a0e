#pragma once

#include "avatars/protocol/UserProfileModels.h"

#include <functional>
#include <vector>

namespace Corvane::Avatars {

// The user-profile requests of the avatars backend. Callbacks run on the
// main thread, at most one per request, possibly before the call returns.
class IAvatarsUserProfileBackend {
public:
    virtual ~IAvatarsUserProfileBackend() = default;

    // The user's avatars; every failure (a blocked service included) comes
    // as onFailed, a 304 as notModified.
    virtual void
    GetUserAvatars(std::function<void(const std::vector<UserAvatarsResponseAvatarModel>&)> onSuccess,
                   std::function<void()> onFailed, std::function<void()> notModified) = 0;
    // Queues one post of obtained avatars; onSuccess gets the confirmed ones.
    // Posts go one after another; a blocked service queues nothing.
    virtual void
    PostUserClaimedAvatars(std::vector<UserClaimedAvatarModel> avatars,
                           std::function<void(const std::vector<UserClaimedAvatarModel>&)> onSuccess) = 0;
};

// A grant of an avatar by id, as the module root makes it.
struct ClaimAvatarModel {
    std::uint32_t Id = 0;
    std::uint32_t ReceivedTimestamp = 0;
    bool NeedSyncToUserProfile = false;
    bool NeedShowReward = false;
};

// The module root's grant; false when the kind's controller grants nothing.
class IAvatarsClaims {
public:
    virtual ~IAvatarsClaims() = default;
    virtual bool ClaimAvatarInternal(AvatarType type, const ClaimAvatarModel& claim) = 0;
};

} // namespace Corvane::Avatars
