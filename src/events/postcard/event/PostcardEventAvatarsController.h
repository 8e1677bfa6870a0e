#pragma once

#include "events/framework/bridges/SubControllerAvatars.h"
#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <optional>

namespace Corvane::Tallyrun::Events::Postcard {

// The special avatars one postcard event's config names, by the value the
// balance uses for them. Every call goes through the framework's door,
// which does nothing in a game without avatars. The door outlives it.
// Main thread.
class PostcardEventAvatarsController {
public:
    using Avatars = Serialization::Array<Core::Records::MasterConfigEventAvatar>;

    PostcardEventAvatarsController(const Core::SubControllerAvatars& door, Avatars avatars)
        : _door(door), _avatars(std::move(avatars)) {}

    bool IsAvatars() const { return !_avatars.empty(); }
    bool IsSupportAvatars() const { return _door.IsSupportAvatars(); }
    void Cache() const {
        if (IsAvatars()) {
            _door.CacheAvatars(&_avatars);
        }
    }
    void UseNewAvatars(Avatars avatars) {
        _avatars = std::move(avatars);
        Cache();
    }
    // The first avatar whose Value is `value`; 0 when none.
    std::uint32_t GetAvatarId(std::uint32_t value) const {
        for (const auto& avatar : _avatars) {
            if (avatar.Value == value) {
                return avatar.AvatarId;
            }
        }
        return 0;
    }
    std::optional<std::uint32_t> SelectValue(std::optional<std::uint32_t> value) const {
        return value ? std::optional<std::uint32_t>(GetAvatarId(*value)) : std::nullopt;
    }
    void TryClaimAvatar(std::uint32_t avatarId) const {
        if (avatarId != 0) {
            _door.ClaimAvatar(avatarId, "postcard");
        }
    }

private:
    const Core::SubControllerAvatars& _door;
    Avatars _avatars;
};

} // namespace Corvane::Tallyrun::Events::Postcard
