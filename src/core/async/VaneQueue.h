#pragma once

#include "core/async/AsyncTask.h"
#include "core/async/CallbackTask.h"
#include "core/async/IVaneQueueTask.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Queue {

namespace Detail {
struct VaneQueueState;
}

// Runs its tasks strictly one after another, first in, first out (priority
// never reorders). A task added to an idle queue starts inside AddTask; a
// task that fails or is cancelled is dropped and the ones behind it still run.
// Errors of tasks go to the engine's error log, never to the caller.
// Main thread only.
class VaneQueue {
public:
    VaneQueue();
    VaneQueue(const VaneQueue&) = delete;
    VaneQueue& operator=(const VaneQueue&) = delete;
    // Tasks still listed never run; one that is running goes on, unwatched.
    ~VaneQueue();

    // Tasks listed, the running one included.
    std::size_t Count() const;
    // Completes once the queue has drained (never faults). Already complete
    // for a new queue and after CancelAll.
    Core::Tasks::Task<> Task() const;

    // The factory's task under the caller's own token.
    void AddTask(AsyncTask::Factory factory, Core::Tasks::CancellationToken token, int priority = 0,
                 std::optional<std::string> id = std::nullopt);
    // The factory's task under the queue's current token.
    void AddTask(AsyncTask::Factory factory, int priority = 0, std::optional<std::string> id = std::nullopt);
    void AddMethodWithCallback(CallbackTask::MethodWithCallback methodWithCallback, int priority = 0,
                               std::optional<std::string> id = std::nullopt);
    // A null task is ArgumentNullException("task"); nothing is queued then.
    void AddTask(std::shared_ptr<IVaneQueueTask> task);

    // Whether a listed task (the running one included) has this id.
    bool HasTakId(std::string_view id) const;

    // Cancels the queue's token and starts afresh: the list is emptied, the
    // queue is idle with a completed Task() and a fresh token. The task that
    // was running is only told through its token; when it ends later it
    // touches nothing of the work added since.
    void CancelAll();
    // Cancels the queue's token; the list stays as it is.
    void Dispose();

private:
    std::shared_ptr<Detail::VaneQueueState> _state;
};

} // namespace Corvane::Tallyrun::Queue
