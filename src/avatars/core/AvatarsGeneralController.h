#pragma once

#include "avatars/core/AvatarsFetchedKindController.h"

namespace Corvane::Avatars {

// Other players' avatars, shown by id; never held.
class AvatarsGeneralController final
    : public AvatarsFetchedKindController<AvatarsCatalogResponseGeneralModel> {
public:
    using AvatarsFetchedKindController::AvatarsFetchedKindController;

    std::optional<AvatarModel> ClaimAvatarInternal(const ClaimAvatarModel&) override { return std::nullopt; }
};

} // namespace Corvane::Avatars
