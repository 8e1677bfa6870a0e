#pragma once

#include <filesystem>

namespace Corvane::Tallyrun {

// Builds the menu scene's context when the scene loads: the windows manager
// over the menus' templates with the back key and a navigation stack, and
// the menus' services over the project's. The scene's controller then opens
// the main menu. `assets` holds the shipped pictures. Needs a project
// context whose start-up has finished.
void BuildMenuScene(const std::filesystem::path& assets);

// Builds the bootstrap scene's windows manager and shows the splash.
void BuildBootstrapScene(const std::filesystem::path& assets);

} // namespace Corvane::Tallyrun
