/*
 * Routes exceptions from tasks nobody awaits to a replaceable handler, or to the log when none is
 * set. A faulted task queues its report on the main-thread dispatcher, and the report looks up the
 * handler when it runs, not when the task failed.
 */
#include "core/tasks/DetachedTasks.h"

#include "base/Exceptions.h"
#include "core/log/Logging.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/runtime/Runtime.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Corvane::Core::Tasks {
namespace {

void WriteToLog(const char* what, const std::exception_ptr& error) {
    Log::Write(Log::LogType::Exception, std::string("[tasks] ") + what + ": " +
                                            Base::ExceptionMessage(error, "an exception of unknown type"));
}

struct HandlerSlot {
    std::mutex Mutex;
    UnhandledTaskExceptionHandler Handler;
};

// Kept per runtime, so a handler set in one does not carry over to the next; throws when no
// runtime is current.
HandlerSlot& Slot() {
    return Runtime::Current().GetOrCreate<HandlerSlot>();
}

} // namespace

UnhandledTaskExceptionHandler SetUnhandledTaskExceptionHandler(UnhandledTaskExceptionHandler handler) {
    auto& slot = Slot();
    std::lock_guard lock(slot.Mutex);
    return std::exchange(slot.Handler, std::move(handler));
}

void ReportUnhandledTaskException(std::exception_ptr error) {
    // Copied out so that it runs without the lock and may itself call
    // SetUnhandledTaskExceptionHandler.
    UnhandledTaskExceptionHandler handler;
    {
        auto& slot = Slot();
        std::lock_guard lock(slot.Mutex);
        handler = slot.Handler;
    }
    if (!handler) {
        WriteToLog("unhandled exception in a detached task", error);
        return;
    }
    // A throwing handler ends in the log, not in the dispatcher's drain.
    try {
        handler(error);
    } catch (...) {
        WriteToLog("the unhandled-task handler failed", std::current_exception());
    }
}

namespace Detail {

void ForgetState(const std::shared_ptr<TaskStateBase>& state) {
    state->OnCompleted([](const TaskStateBase& completed) {
        // Cancelled tasks are not reported.
        if (completed.Status() == TaskStatus::Faulted) {
            GamehostMainThreadDispatcher::EnqueueStatic(
                [error = completed.Exception()] { ReportUnhandledTaskException(error); });
        }
    });
}

} // namespace Detail
} // namespace Corvane::Core::Tasks
