/*
 * Each routine yields a single wait and then calls its action; since routines start suspended,
 * nothing runs before the first Step.
 */
#include "engine/RoutineDelays.h"

namespace Corvane::Engine::RoutineDelays {

Routine AfterFrames(int frames, std::function<void()> action) {
    co_yield WaitForFrames{frames};
    action();
}

Routine AfterSeconds(float seconds, std::function<void()> action) {
    co_yield WaitForSeconds{seconds};
    action();
}

Routine WhenTrue(const bool* flag, std::function<void()> action) {
    // Captures the pointer, so each test reads the flag's present value.
    co_yield WaitUntil{[flag] { return *flag; }};
    action();
}

} // namespace Corvane::Engine::RoutineDelays
