#include "core/tasks/TaskState.h"

#include "base/Exceptions.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskExceptions.h"

namespace Corvane::Core::Tasks::Detail {
namespace {

// Owns a suspended coroutine until the dispatcher resumes it, so a queued
// resumption that is dropped unrun frees its frame instead of leaking it.
class PendingResume {
public:
    explicit PendingResume(std::coroutine_handle<> handle) : _handle(handle) {}
    PendingResume(const PendingResume&) = delete;
    PendingResume& operator=(const PendingResume&) = delete;
    ~PendingResume() {
        if (_handle) {
            _handle.destroy();
        }
    }
    void Run() { std::exchange(_handle, {}).resume(); }

private:
    std::coroutine_handle<> _handle;
};

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void ResumeOnDispatcher(std::coroutine_handle<> handle, bool nextDrain) {
    auto pending = std::make_shared<PendingResume>(handle);
    GamehostMainThreadDispatcher::Action action = [pending] { pending->Run(); };
    if (nextDrain) {
        GamehostMainThreadDispatcher::EnqueueNextDrain(std::move(action));
    } else {
        GamehostMainThreadDispatcher::EnqueueStatic(std::move(action));
    }
}

std::exception_ptr TaskStateBase::Exception() const {
    if (!IsCompleted()) {
        return nullptr;
    }
    std::lock_guard lock(_mutex);
    return _error;
}

bool TaskStateBase::TryReserve() {
    std::lock_guard lock(_mutex);
    if (_reserved) {
        return false;
    }
    _reserved = true;
    return true;
}

void TaskStateBase::Publish(TaskStatus status, std::exception_ptr error) {
    std::vector<Continuation> continuations;
    {
        std::lock_guard lock(_mutex);
        _error = std::move(error);
        _status.store(status, std::memory_order_release);
        continuations.swap(_continuations);
    }
    _completedSignal.notify_all();
    for (auto& c : continuations) {
        if (c.Resume) {
            ResumeOnDispatcher(c.Resume, false);
        } else if (c.Callback) {
            c.Callback(*this);
        }
    }
}

bool TaskStateBase::TrySetSucceeded() {
    if (!TryReserve()) {
        return false;
    }
    Publish(TaskStatus::RanToCompletion);
    return true;
}

bool TaskStateBase::TrySetCanceled(std::exception_ptr error) {
    if (!TryReserve()) {
        return false;
    }
    Publish(TaskStatus::Canceled, std::move(error));
    return true;
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
    if (!error) {
        throw Base::ArgumentNullException("exception");
    }
    if (!TryReserve()) {
        return false;
    }
    const bool cancelled = IsCancellation(error);
    Publish(cancelled ? TaskStatus::Canceled : TaskStatus::Faulted, std::move(error));
    return true;
}

bool TaskStateBase::TryAddResume(std::coroutine_handle<> handle) {
    std::lock_guard lock(_mutex);
    if (IsCompleted()) {
        return false;
    }
    _continuations.push_back({handle, {}});
    return true;
}

void TaskStateBase::OnCompleted(std::function<void(const TaskStateBase&)> callback) {
    {
        std::lock_guard lock(_mutex);
        if (!IsCompleted()) {
            _continuations.push_back({{}, std::move(callback)});
            return;
        }
    }
    callback(*this);
}

void TaskStateBase::RethrowIfUnsuccessful() const {
    switch (Status()) {
    case TaskStatus::Pending:
        throw Base::InvalidOperationException("The task has not completed yet.");
    case TaskStatus::RanToCompletion:
        return;
    case TaskStatus::Canceled: {
        auto error = Exception();
        if (error) {
            std::rethrow_exception(error);
        }
        throw TaskCanceledException();
    }
    case TaskStatus::Faulted:
        std::rethrow_exception(Exception());
    }
}

void TaskStateBase::Wait() const {
    std::unique_lock lock(_mutex);
    _completedSignal.wait(lock, [this] { return IsCompleted(); });
}

} // namespace Corvane::Core::Tasks::Detail
