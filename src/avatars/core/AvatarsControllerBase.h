#pragma once

#include "avatars/core/AvatarsResourceController.h"
#include "avatars/protocol/AvatarsDataModel.h"
#include "avatars/protocol/IAvatarsUserProfileBackend.h"
#include "session/api/avatars/AvatarType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Avatars {

class AvatarsCatalogControllerBase;
class AvatarsDataController;
class AvatarsUserProfileController;

// One avatar kind's controller, as the module root keeps them by kind.
// Each kind has its own sprite cache over the module's content files (set
// by the root before the kind is used); GetAvatar answers through it, and a
// kind whose catalog lacks the id asks for its metadata and answers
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
    // The catalog entry of the id, or null.
    virtual const AvatarsCatalogResponseAvatarModel* GetAvatarEntry(std::uint32_t id) const = 0;
    void ReleaseSprite(const AvatarSpritePtr& sprite) {
        if (_resources) {
            _resources->ReleaseSprite(sprite);
        }
    }

    // Null until the root sets it.
    AvatarsResourceController* ResourceController() { return _resources.get(); }
    void SetResourceController(std::unique_ptr<AvatarsResourceController> resources) {
        _resources = std::move(resources);
    }
    // The model the claim granted (a copy), or none; saves nothing, sends
    // nothing: the caller saves.
    virtual std::optional<AvatarModel> ClaimAvatarInternal(const ClaimAvatarModel& claim) = 0;

protected:
    // The entry's picture, answered (true, sprite) or (false, null).
    void RequestPicture(const AvatarsCatalogResponseAvatarModel* entry,
                        AvatarsSpriteRequestCallback callback) {
        if (entry == nullptr || !_resources) {
            if (callback) {
                callback(false, nullptr);
            }
            return;
        }
        _resources->RequestAvatarSprite(*entry, [callback = std::move(callback)](AvatarSpritePtr sprite) {
            if (callback) {
                const bool success = sprite != nullptr;
                callback(success, std::move(sprite));
            }
        });
    }

    AvatarsDataController& _data;
    AvatarsUserProfileController& _userProfile;
    std::unique_ptr<AvatarsResourceController> _resources;
};

} // namespace Corvane::Avatars
