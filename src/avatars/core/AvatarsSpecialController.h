#pragma once

#include "avatars/core/AvatarsFetchedKindController.h"

#include <span>
#include <string_view>

namespace Corvane::Avatars {

// Avatars that events and tournaments grant, held in the order obtained.
// A grant flags the avatar for the user-profile service and sends
// "avatar_get" with the granting feature's tag.
class AvatarsSpecialController final
    : public AvatarsFetchedKindController<AvatarsCatalogResponseSpecialModel> {
public:
    using AvatarsFetchedKindController::AvatarsFetchedKindController;

    // Some held avatar is listed in the special catalog.
    bool HasCollectedSpecialAvatars() const;
    std::vector<AvatarSpecialModel>& GetDataModels();
    AvatarSpecialModel* GetDataModel(std::uint32_t id);

    // A held id changes nothing; else one save, one post, one event.
    void ClaimAvatar(std::uint32_t id, std::string_view source);
    // One event per new avatar, then one save and one post for them all.
    void ClaimAvatars(std::span<const std::uint32_t> ids, std::string_view source);
    std::optional<AvatarModel> ClaimAvatarInternal(const ClaimAvatarModel& claim) override;
};

} // namespace Corvane::Avatars
