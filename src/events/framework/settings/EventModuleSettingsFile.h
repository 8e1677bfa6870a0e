#pragma once

#include <filesystem>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

// The settings file an event module ships beside the game's assets:
//
//   {"ClickSoundId": "UISecondaryButtonsPressed", "UseOpenFade": true}
struct EventModuleSettingsFile {
    // The click of the module's buttons; empty: none.
    std::string ClickSoundId;
    bool UseOpenFade = true;
};

// A missing or unreadable file, or a key missing or of another kind, gives
// the defaults above (logged when the file is there but does not read).
EventModuleSettingsFile ReadEventModuleSettingsFile(const std::filesystem::path& path);

} // namespace Corvane::Tallyrun::Events::Core
