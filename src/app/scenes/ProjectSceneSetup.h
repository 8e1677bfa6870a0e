#pragma once

#include <functional>

namespace Corvane::Engine {
class Gamehost;
}

namespace Corvane::Tallyrun {

// What the bootstrap and menu scenes hold beyond their controllers: their
// windows, built by the libraries above the shell. Empty: the scene shows
// no window.
struct MenuSceneBuilders {
    // The splash's windows manager, showing the splash.
    std::function<void()> Bootstrap;
    // The menu scene's context with its windows manager.
    std::function<void()> Menu;
};

// Registers the four scenes with what each holds when it loads, and the
// project context's template. Load Gdpr to start the game. `buildGameScene`
// makes the game scene's objects (the board libraries lie above the shell);
// empty: the placeholder board.
void RegisterProjectScenes(Engine::Gamehost& host, std::function<void()> buildGameScene = {},
                           MenuSceneBuilders menus = {});

} // namespace Corvane::Tallyrun
