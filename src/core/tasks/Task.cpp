#include "core/tasks/Task.h"

#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskCompletionSource.h"

namespace Corvane::Core::Tasks {
namespace Detail {

void PostWhenCompleted(const std::shared_ptr<TaskStateBase>& state, std::function<void()> callback) {
    state->OnCompleted([callback = std::move(callback)](const TaskStateBase&) {
        GamehostMainThreadDispatcher::EnqueueStatic(callback);
    });
}

void ThrowEmptyTask() {
    throw Base::InvalidOperationException("The task handle is empty.");
}

} // namespace Detail

Task<> CompletedTask() {
    auto state = std::make_shared<Detail::TaskState<void>>();
    state->TrySetResult();
    return Task<>(std::move(state));
}

} // namespace Corvane::Core::Tasks

namespace Corvane::Core::Tasks::Detail {

void ThrowAlreadyCompleted() {
    throw Base::InvalidOperationException(
        "An attempt was made to transition a task to a final state when it had already completed.");
}

} // namespace Corvane::Core::Tasks::Detail
