#pragma once

#include <filesystem>

namespace Corvane::Core {
class ContextBase;
}

namespace Corvane::Tallyrun {

// Builds the menu scene's context when the scene loads: the windows manager
// over the menus' templates with the back key and a navigation stack, and
// the menus' services over the project's. The scene's controller then opens
// the main menu. `assets` holds the shipped pictures. Needs a project
// context whose start-up has finished.
void BuildMenuScene(const std::filesystem::path& assets);

// The project context's start-up hooks of the menus (its last step): the
// support desk's ticket field of the player's id, and the web mini game,
// made once for the run when assets/settings/mini_game.json names a page.
void SetSupportDeskParameters();
void BindMeScreen(Core::ContextBase& context, const std::filesystem::path& assets);

// Builds the bootstrap scene's windows manager and shows the splash.
void BuildBootstrapScene(const std::filesystem::path& assets);

} // namespace Corvane::Tallyrun
