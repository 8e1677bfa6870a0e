#include "core/async/GamehostTask.h"

#include "core/tasks/TaskClock.h"

namespace Corvane::Tallyrun::Utils::GamehostTask {

Core::Tasks::Task<> Delay(double seconds, Core::Tasks::CancellationToken token) {
    if (seconds == 0.0) {
        return Core::Tasks::CompletedTask();
    }
    // The engine advances the game clock by the scaled frame time each frame.
    return Core::Tasks::Delay(seconds, std::move(token));
}

} // namespace Corvane::Tallyrun::Utils::GamehostTask
