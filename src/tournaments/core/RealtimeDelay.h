#pragma once

#include "engine/Routine.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Tournaments::RealtimeDelay {

// A routine that waits `seconds` of real time and then, unless `alive` was
// cleared meanwhile, clears it and runs `action`: a stopped timer never acts.
Engine::Routine After(float seconds, std::shared_ptr<bool> alive, std::function<void()> action);

} // namespace Corvane::Tallyrun::Tournaments::RealtimeDelay
