#pragma once

#include "events/framework/api/EventModuleInstall.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The module's line of the game's event-module table: the type controller
// over the game's remote configuration and "settings/CrocoQuestSettings.json",
// bound in `context`, with its banner template; ordinary games of the croco
// quest game type race its events, whose packages register with the
// framework's services. No win-screen cards yet. Without the remote configuration the
// module is left out (no type).
EventModuleInstalled InstallCrocoQuest(::Corvane::Core::ContextBase& context,
                                       const EventModuleInstallDeps& deps);

} // namespace Corvane::Tallyrun::Events::CrocoQuest
