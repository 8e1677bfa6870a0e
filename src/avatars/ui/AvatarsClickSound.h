#pragma once

#include "avatars/core/AvatarsController.h"

namespace Corvane::Avatars {

// The avatars' button click, through the game's adapter; nothing without a
// controller or an adapter.
inline void PlayClickSound(const AvatarsController* root) {
    if (root != nullptr && root->Setup().AvatarsAdapter != nullptr) {
        root->Setup().AvatarsAdapter->SoundRequest(AvatarsSoundPlacements::Click);
    }
}

} // namespace Corvane::Avatars
