/*
 * Waits by polling: each loop checks its condition, yields, and checks again, against either the
 * engine's frame counter or its real-time clock.
 */
#include "ui/runtime/FrameTasks.h"

#include "base/Exceptions.h"
#include "core/tasks/Yield.h"
#include "engine/Time.h"

#include <atomic>
#include <memory>

namespace Corvane::Tallyrun::Utils {

using Core::Tasks::CancellationToken;
using Core::Tasks::Task;

Task<> GamehostTask::DelayFrames(int frames, CancellationToken token) {
    if (frames < 0) {
        throw Base::ArgumentOutOfRangeException("frames", "Value should be non-negative");
    }
    // Called in frame 100 with 2 frames, this gives 102, so the loop ends once the counter reads
    // 102. With 0 the loop is skipped and the token is never looked at.
    const int end = Engine::Time::frameCount() + frames;
    while (Engine::Time::frameCount() < end) {
        co_await Core::Tasks::Yield();
        token.ThrowIfCancellationRequested();
    }
}

Task<> AsyncOperationManager::AwaitContinuation(FuncWithCallback funcWithCallback,
                                                std::optional<Core::TimeSpan> timeout) {
    // Shared with the action, which may be called after this task has ended.
    const auto finished = std::make_shared<std::atomic<bool>>(false);
    if (funcWithCallback) {
        funcWithCallback([finished] { finished->store(true); });
    }
    // Read after the call returns, so time spent inside the function does not count towards the
    // timeout.
    const double start = Engine::Time::realtimeSinceStartup();
    while (!finished->load() &&
           (!timeout || Engine::Time::realtimeSinceStartup() - start < timeout->TotalSeconds())) {
        co_await Core::Tasks::Yield();
    }
}

} // namespace Corvane::Tallyrun::Utils
