/*
 * Turns a method that reports its end through an action into an awaitable task. Execute, the
 * action and the token's callback share one Completion, and both ways of ending go through Finish,
 * where the first to arrive settles the task.
 */
#include "core/async/CallbackTask.h"

#include "base/Exceptions.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskCompletionSource.h"

#include <memory>

namespace Corvane::Tallyrun::Queue {
namespace {

using Core::Tasks::CancellationTokenRegistration;
using Core::Tasks::TaskCompletionSource;

struct Completion {
    TaskCompletionSource<> Source;
    CancellationTokenRegistration Registration;
    bool InsideExecute = true;
};

// While Execute is still running, the end is posted to the dispatcher and Finish runs again later.
// By then Registration has been stored, so Dispose acts on the real one. The cancelled flag is
// fixed when the end is reported, not when it is delivered.
void Finish(const std::shared_ptr<Completion>& completion, bool cancelled) {
    if (completion->InsideExecute) {
        Core::GamehostMainThreadDispatcher::EnqueueStatic(
            [completion, cancelled] { Finish(completion, cancelled); });
        return;
    }
    completion->Registration.Dispose();
    if (cancelled) {
        completion->Source.TrySetCanceled();
    } else {
        completion->Source.TrySetResult();
    }
}

} // namespace

CallbackTask::CallbackTask(MethodWithCallback methodWithCallback, int priority,
                           Core::Tasks::CancellationToken token, std::optional<std::string> id)
    : BaseTask(priority, std::move(token), std::move(id)),
      _methodWithCallback(std::move(methodWithCallback)) {
    if (!_methodWithCallback) {
        throw Base::ArgumentNullException("methodWithCallback");
    }
}

Core::Tasks::Task<> CallbackTask::Execute() {
    auto completion = std::make_shared<Completion>();
    Core::Tasks::Task<> task = completion->Source.GetTask();
    const Core::Tasks::CancellationToken token = Token();
    try {
        // The action holds the completion: a method that drops it uncalled
        // ends the task as cancelled instead of holding the queue for ever.
        _methodWithCallback([completion, token] { Finish(completion, token.IsCancellationRequested()); });
        if (token.CanBeCanceled()) {
            // A strong reference here would let the token's callback keep the completion alive,
            // and a dropped action would no longer end the task.
            std::weak_ptr<Completion> weak = completion;
            completion->Registration = token.Register([weak] {
                if (auto c = weak.lock()) {
                    Finish(c, true);
                }
            });
        }
    } catch (...) {
        // Cleared on failure too: an end already posted would otherwise find the flag set and post
        // itself again without end.
        completion->InsideExecute = false;
        throw;
    }
    completion->InsideExecute = false;
    return task;
}

} // namespace Corvane::Tallyrun::Queue
