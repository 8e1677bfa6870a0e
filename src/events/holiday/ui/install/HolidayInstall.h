#pragma once

#include "events/framework/api/EventModuleInstall.h"

namespace Corvane::Tallyrun::Events::Preparation {

// The module's line of the game's event-module table: the type controller
// over the game's app module, remote configuration and saved-file store
// (found in `context`), with the settings asset under `deps.Assets`, the
// game types {Default, PreparationForHoliday, BookStory, Daily, Postcard}
// counted by its any-level and score-points events and enabled by default;
// bound in `context` for the module's screens. No win-screen cards yet.
// Without one of those services in `context` the module is left out.
EventModuleInstalled InstallHoliday(::Corvane::Core::ContextBase& context,
                                    const EventModuleInstallDeps& deps);

} // namespace Corvane::Tallyrun::Events::Preparation
