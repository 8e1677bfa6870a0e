#pragma once

#include "avatars/ui/game/AvatarsControllerTallyrun.h"
#include "core/di/ContextBase.h"

#include <filesystem>

namespace Corvane::Tallyrun::ModulesImplementation::Avatars {

struct AvatarsInstallDeps {
    std::filesystem::path Assets;
    // The module's records, the remote switch, its web services and texts.
    AvatarsGameServices Services;
};

// Binds the avatars controller (as itself and the game's IAvatarsController)
// and initialises it: off unless the remote "avatars_enabled" is 1, read
// once, here.
void Install(Core::ContextBase& context, const AvatarsInstallDeps& deps);

} // namespace Corvane::Tallyrun::ModulesImplementation::Avatars
