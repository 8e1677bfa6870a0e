#pragma once

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"

// Awaitable waits in game seconds, for the main thread. They end as cancelled
// when their token is; a negative amount gives a faulted task
// (ArgumentOutOfRangeException "seconds", "Value should be non-negative").
// Waits in frames count the engine's frames: ui/runtime/FrameTasks.h.
namespace Corvane::Tallyrun::Utils::GamehostTask {

// Completes in the first frame at or past `seconds` of game time from now
// (game time stands still at time scale 0). Delay(0, token) completes at
// once, whatever the token.
Core::Tasks::Task<> Delay(double seconds, Core::Tasks::CancellationToken token = {});

} // namespace Corvane::Tallyrun::Utils::GamehostTask
