#pragma once

#include "events/framework/api/EventModuleInstall.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// The board race's line of the game's event-module table: its type
// controller over the game's remote configuration and rewarded adverts
// (found in `context`) and the game's main-thread random source, bound in
// `context` for the module's screens. Nothing when the context has no
// remote configuration.
EventModuleInstalled InstallSnakesAndLadders(::Corvane::Core::ContextBase& context,
                                             const EventModuleInstallDeps& deps);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
