#pragma once

#include "avatars/protocol/IAvatarsCatalogBackend.h"
#include "avatars/protocol/IAvatarsUserProfileBackend.h"

namespace Corvane::Avatars {

// Both services of the module, as one object answers them.
class IAvatarsBackend : public IAvatarsCatalogBackend, public IAvatarsUserProfileBackend {};

} // namespace Corvane::Avatars
