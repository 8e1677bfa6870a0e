#pragma once

#include "engine/Routine.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Tournaments::ClockDelay {

// A routine that waits `seconds`, then, unless `alive` was cleared meanwhile,
// clears it and runs `action`: a stopped timer never acts. The wait ends when
// either real time or the game's clock (CTime, which tests and the developer
// script move) has gone on by `seconds`, whichever comes first, so a moved
// clock is seen within a second of real time.
Engine::Routine After(float seconds, std::shared_ptr<bool> alive, std::function<void()> action);

} // namespace Corvane::Tallyrun::Tournaments::ClockDelay
