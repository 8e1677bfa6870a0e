#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "avatars/api/AvatarType.h"
#include "avatars/protocol/AvatarsDataModel.h"
#include "avatars/protocol/IAvatarsUserProfileBackend.h"

namespace Corvane::Avatars {

class AvatarsCatalogControllerBase;
class AvatarsDataController;
class AvatarsUserProfileController;

// One avatar kind's controller, as the module root keeps them by kind.
// Pictures come with the sprite caches: until then a kind knows no picture,
// so GetAvatar remembers the id, asks for missing metadata and answers
// (false, null). The references must outlive the controller. Main thread
// only.
class AvatarsControllerBase {
public:
    AvatarsControllerBase(AvatarsDataController& data, AvatarsUserProfileController& userProfile)
        : _data(data), _userProfile(userProfile) {}
    virtual ~AvatarsControllerBase() = default;
    AvatarsControllerBase(const AvatarsControllerBase&) = delete;
    AvatarsControllerBase& operator=(const AvatarsControllerBase&) = delete;

    virtual AvatarsCatalogControllerBase& CatalogController() = 0;
    virtual void CacheAvatars(const std::vector<std::uint32_t>& ids) = 0;
    virtual void GetAvatar(std::uint32_t id, AvatarsSpriteRequestCallback callback) = 0;
    virtual void ReleaseSprite(const AvatarSpritePtr& sprite) = 0;
    // The model the claim granted (a copy), or none; saves nothing, sends
    // nothing: the caller saves.
    virtual std::optional<AvatarModel> ClaimAvatarInternal(const ClaimAvatarModel& claim) = 0;

protected:
    AvatarsDataController& _data;
    AvatarsUserProfileController& _userProfile;
};

} // namespace Corvane::Avatars
