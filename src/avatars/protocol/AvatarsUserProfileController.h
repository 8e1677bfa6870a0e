#pragma once

#include "avatars/protocol/AvatarsDataModel.h"
#include "avatars/protocol/IAvatarsUserProfileBackend.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Corvane::Avatars {

class AvatarsDataController;

// Keeps the local avatars and the user-profile service in step: grants the
// avatars the service holds and the device lacks, posts the local ones that
// still carry NeedSyncToUserProfile, and clears the flag of those the
// service confirms. The references must outlive the controller; replies
// after it is gone are dropped. Main thread only.
class AvatarsUserProfileController {
public:
    AvatarsUserProfileController(IAvatarsClaims& claims, AvatarsDataController& data,
                                 IAvatarsUserProfileBackend& backend);

    // Once the user id is known: asks for the user's avatars, then posts.
    void RequestUserAvatars();
    // Posts every basic, then every special model that needs syncing.
    void PostUserAvatars();
    // Posts those of `models` that need syncing.
    void PostUserAvatars(const std::vector<AvatarModel>& models);

    void OnUserAvatarsReceived(const std::vector<UserAvatarsResponseAvatarModel>& avatars);
    void OnSuccessPostUserClaimedAvatars(const std::vector<UserClaimedAvatarModel>& avatars);

    // "basic" and "special" exactly; anything else is None.
    static AvatarType TypeOf(const UserAvatarsResponseAvatarModel& avatar);

private:
    IAvatarsClaims& _claims;
    AvatarsDataController& _data;
    IAvatarsUserProfileBackend& _backend;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Corvane::Avatars
