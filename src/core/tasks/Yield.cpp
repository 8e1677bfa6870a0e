#include "core/tasks/Yield.h"

#include "core/tasks/TaskState.h"

namespace Corvane::Core::Tasks {

void YieldAwaiter::await_suspend(std::coroutine_handle<> handle) const {
    Detail::ResumeOnDispatcher(handle, true);
}

} // namespace Corvane::Core::Tasks
