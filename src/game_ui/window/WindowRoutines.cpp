/*
 * Coroutines that wait once, then call their action.
 */
#include "game_ui/window/WindowRoutines.h"

namespace Corvane::Tallyrun::GameUi::WindowRoutines {

// `action` is taken by value so that the coroutine frame owns it across the wait.
Engine::Routine AfterFrames(int frames, std::function<void()> action) {
    co_yield Engine::WaitForFrames{frames};
    action();
}

Engine::Routine AfterSeconds(float seconds, std::function<void()> action) {
    co_yield Engine::WaitForSeconds{seconds};
    action();
}

} // namespace Corvane::Tallyrun::GameUi::WindowRoutines
