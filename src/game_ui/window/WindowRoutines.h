#pragma once

#include "engine/Routine.h"

#include <functional>

// Small routines the game window's parts start on their host.
namespace Corvane::Tallyrun::GameUi::WindowRoutines {

// Runs `action` `frames` frames later.
Engine::Routine AfterFrames(int frames, std::function<void()> action);
// Runs `action` after `seconds` of game time.
Engine::Routine AfterSeconds(float seconds, std::function<void()> action);

} // namespace Corvane::Tallyrun::GameUi::WindowRoutines
