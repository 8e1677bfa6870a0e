#pragma once

#include "core/tasks/Task.h"

#include <exception>
#include <functional>

namespace Corvane::Core::Tasks {

using UnhandledTaskExceptionHandler = std::function<void(std::exception_ptr)>;

// The top-level handler of detached tasks; returns the previous one. An empty
// handler restores the default, which writes the error to standard error.
// The platform layer routes it to the handled-exception report.
UnhandledTaskExceptionHandler SetUnhandledTaskExceptionHandler(UnhandledTaskExceptionHandler handler);

// Hands `error` to the handler on the calling thread. An error thrown by the
// handler itself is written to standard error and dropped.
void ReportUnhandledTaskException(std::exception_ptr error);

namespace Detail {
void ForgetState(const std::shared_ptr<TaskStateBase>& state);
}

// Lets a task run on with nobody awaiting it (fire and forget). When it
// faults, the failure goes to the handler through the dispatcher; a
// cancellation is dropped. Nothing escapes into the process. An empty handle
// is ignored.
template <typename T> void Forget(const Task<T>& task) {
    if (task.Valid()) {
        Detail::ForgetState(task.State());
    }
}

} // namespace Corvane::Core::Tasks
