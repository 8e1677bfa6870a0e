#pragma once

#include "events/framework/api/EventModuleInstall.h"

namespace Corvane::Tallyrun::Events::BookStory {

// The module's line of the game's event-module table: the type controller
// on the settings asset `settings/EventsBookStorySettings.json` of the
// game's assets, with no game modes and enabled by default, and its
// screens (the menu banner, the book screen's stand-in, the deep link);
// it is handed to the framework, not bound. No win-screen cards yet. Without the game's
// remote configuration or saved-file store in `context` the module is left
// out (no type).
EventModuleInstalled InstallBookStory(::Corvane::Core::ContextBase& context,
                                      const EventModuleInstallDeps& deps);

} // namespace Corvane::Tallyrun::Events::BookStory
