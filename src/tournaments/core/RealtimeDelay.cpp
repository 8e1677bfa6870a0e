/*
 * Waits once, then looks at the shared flag, so clearing it does not shorten the wait.
 */
#include "tournaments/core/RealtimeDelay.h"

namespace Corvane::Tallyrun::Tournaments::RealtimeDelay {

Engine::Routine After(float seconds, std::shared_ptr<bool> alive, std::function<void()> action) {
    co_yield Engine::WaitForSecondsRealtime{seconds};
    if (*alive) {
        *alive = false;
        action();
    }
}

} // namespace Corvane::Tallyrun::Tournaments::RealtimeDelay
