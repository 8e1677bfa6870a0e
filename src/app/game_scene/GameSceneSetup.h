#pragma once

#include <filesystem>

namespace Corvane::Utils {
class RoutineManager;
}
namespace Corvane::Core {
class ContextBase;
}

namespace Corvane::Tallyrun::GameUi {

// Builds the game scene when it loads: the scene's context (the view-to-
// gameplay bus, the board lock, the per-frame hub, the window manager with
// the game window, the board view with its controller and scrolling, the
// boosters) and the scene controller, which starts the game a frame later.
// `assets` holds the shipped board style and pictures. Needs a project
// context whose start-up has finished.
void BuildGameScene(const std::filesystem::path& assets);

// Makes the tutorial manager (where tutorials are started from and the
// roads back) and the tutorial analytics sender over it, and binds both in
// `context`, for the project context's start-up. The roads back find the
// game manager and the records in the project context when they are taken.
void BindTutorialManager(Core::ContextBase& context, ::Corvane::Utils::RoutineManager& routines);

} // namespace Corvane::Tallyrun::GameUi
