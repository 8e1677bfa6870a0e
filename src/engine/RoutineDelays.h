#pragma once

#include "engine/Routine.h"

#include <functional>

// Routines that run one action later, for a component to start on its host
// (and so to stop with it).
namespace Corvane::Engine::RoutineDelays {

// Runs `action` `frames` frames later.
Routine AfterFrames(int frames, std::function<void()> action);
// Runs `action` after `seconds` of game time.
Routine AfterSeconds(float seconds, std::function<void()> action);
// Runs `action` in the first frame in which `*flag` is true; `flag` must
// outlive the routine.
Routine WhenTrue(const bool* flag, std::function<void()> action);

} // namespace Corvane::Engine::RoutineDelays
