#pragma once

namespace Corvane::Engine {
class Gamehost;
}

namespace Corvane::Tallyrun {

// Registers the four scenes with what each holds when it loads, and the
// project context's template. Load Gdpr to start the game.
void RegisterProjectScenes(Engine::Gamehost& host);

} // namespace Corvane::Tallyrun
