/*
 * Gives tasks two waits, one in seconds and one in engine frames, both taking a cancellation
 * token.
 */
#include "app/runtime/GamehostTask.h"

#include "base/Exceptions.h"
#include "core/tasks/TaskClock.h"
#include "core/tasks/Yield.h"
#include "engine/Time.h"

namespace Corvane::Tallyrun::Utils::GamehostTask {

using Core::Tasks::CancellationToken;
using Core::Tasks::Task;

Task<> Delay(double seconds, CancellationToken token) {
    // A zero wait completes at once, without a look at the token.
    if (seconds == 0.0) {
        return Core::Tasks::CompletedTask();
    }
    // The engine advances the game clock by the scaled frame time each frame.
    return Core::Tasks::Delay(seconds, std::move(token));
}

Task<> DelayFrames(int frames, CancellationToken token) {
    if (frames < 0) {
        throw Base::ArgumentOutOfRangeException("frames", "Value should be non-negative");
    }
    // At frame 100 with 3 frames the loop ends once the counter reaches 103; with 0 it never
    // yields.
    const int end = Engine::Time::frameCount() + frames;
    while (Engine::Time::frameCount() < end) {
        co_await Core::Tasks::Yield();
        token.ThrowIfCancellationRequested();
    }
}

} // namespace Corvane::Tallyrun::Utils::GamehostTask
