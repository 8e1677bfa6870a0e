#pragma once

#include "events/framework/api/EventModuleInstall.h"

namespace Corvane::Tallyrun::Events::Postcard {

// The module's line of the game's event-module table: the type controller
// over the game's remote configuration, saved-file store, device utilities
// and "settings/PostcardSettings.json", with the module's banner side, bound
// in `context`. No win-screen cards yet. Without the remote configuration or
// the store, or with settings that fail their check (logged with its text),
// the module is left out (no type). Until the player's profile says the
// live-ops progress was taken over, the module is handed the bound legacy
// reader's postcard progress, and the profile records the take-over.
// Registers the module's banner template.
EventModuleInstalled InstallPostcard(::Corvane::Core::ContextBase& context,
                                     const EventModuleInstallDeps& deps);

} // namespace Corvane::Tallyrun::Events::Postcard
