#pragma once

#include <functional>
#include <string>

namespace Corvane::Tallyrun::Menus {

// The settings window's argument. Placement is where it was opened from
// ("main_screen", "game_screen"). From a running game, RestartTutorialInGame
// tells the game and the board that the how-to-play tutorial replaces it
// (empty from the menu). OpenDeveloperPage, set only in a developer run,
// shows the developer entry, which calls it.
struct SettingsWindowSettings {
    std::string Placement;
    std::function<void()> RestartTutorialInGame;
    std::function<void()> OpenDeveloperPage;
};

// The settings window's class name, for windows that open it without
// linking the menus.
inline constexpr const char* SettingsWindowControllerName = "Corvane.Tallyrun.Menus.SettingsWindowController";

} // namespace Corvane::Tallyrun::Menus
