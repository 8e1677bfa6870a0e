#pragma once

#include <functional>

namespace Corvane::Engine {
class Gamehost;
}

namespace Corvane::Tallyrun {

// Registers the four scenes with what each holds when it loads, and the
// project context's template. Load Gdpr to start the game. `buildGameScene`
// makes the game scene's objects (the board libraries lie above the shell);
// empty: the placeholder board.
void RegisterProjectScenes(Engine::Gamehost& host, std::function<void()> buildGameScene = {});

} // namespace Corvane::Tallyrun
