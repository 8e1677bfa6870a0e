#pragma once

#include <filesystem>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

// The settings file an event module ships beside the game's assets:
//
//   {"ClickSoundId": "UISecondaryButtonsPressed", "UseOpenFade": true,
//    "AppIconForPopups": "sprites/app_icon.png"}
struct EventModuleSettingsFile {
    // The click of the module's buttons; empty: none.
    std::string ClickSoundId;
    bool UseOpenFade = true;
    // The PNG of the module's popups' icon, relative to the assets folder;
    // empty: none.
    std::string AppIconForPopups;
};

// A missing or unreadable file, or a key missing or of another kind, gives
// the defaults above (logged when the file is there but does not read).
EventModuleSettingsFile ReadEventModuleSettingsFile(const std::filesystem::path& path);

} // namespace Corvane::Tallyrun::Events::Core
