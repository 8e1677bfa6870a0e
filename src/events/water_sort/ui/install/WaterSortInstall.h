#pragma once

#include "events/framework/api/EventModuleInstall.h"

namespace Corvane::Tallyrun::Events::WaterSort {

// The module's line of the game's event-module table: the type controller,
// bound in `context` for the module's screens, and one card rule (any level
// mode, a progress card after any game, no promo card). Without the game's
// remote configuration in `context` the module is left out (no type).
EventModuleInstalled InstallWaterSort(::Corvane::Core::ContextBase& context,
                                      const EventModuleInstallDeps& deps);

} // namespace Corvane::Tallyrun::Events::WaterSort
