#pragma once

#include <atomic>
#include <condition_variable>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Corvane::Core::Tasks {

enum class TaskStatus { Pending, RanToCompletion, Canceled, Faulted };

namespace Detail {

// The shared completion state behind a Task. Thread-safe: any thread may
// complete it; coroutines waiting on it always resume through the main-thread
// dispatcher, never on the completing thread.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase() = default;

    TaskStatus Status() const noexcept { return _status.load(std::memory_order_acquire); }
    bool IsCompleted() const noexcept { return Status() != TaskStatus::Pending; }
    // The failure of a faulted task, or the cancellation error a cancelled one
    // ended with (null when it was cancelled without one).
    std::exception_ptr Exception() const;

    // Completion in two steps, so that a typed state can store its value in
    // between: TryReserve claims the one completion (false when another got
    // there first), Publish makes the outcome visible and releases waiters.
    bool TryReserve();
    void Publish(TaskStatus status, std::exception_ptr error = nullptr);

    bool TrySetSucceeded();
    bool TrySetCanceled(std::exception_ptr error = nullptr);
    // An OperationCanceledException makes the task cancelled, anything else faulted.
    bool TrySetException(std::exception_ptr error);

    // Queues `handle` to resume on the dispatcher once completed, in the order
    // of registration. False when already completed: the caller goes on at once.
    bool TryAddResume(std::coroutine_handle<> handle);
    // Runs `callback` on the completing thread right after completion, or at
    // once when already completed. For the runtime's own combinators.
    void OnCompleted(std::function<void(const TaskStateBase&)> callback);

    // Throws the failure, TaskCanceledException (or the stored cancellation
    // error), or InvalidOperationException while pending.
    void RethrowIfUnsuccessful() const;
    // Blocks the calling thread until completed. Never on the main thread for
    // a task that needs the dispatcher to make progress.
    void Wait() const;

private:
    struct Continuation {
        std::coroutine_handle<> Resume;
        std::function<void(const TaskStateBase&)> Callback;
    };

    mutable std::mutex _mutex;
    mutable std::condition_variable _completedSignal;
    std::atomic<TaskStatus> _status{TaskStatus::Pending};
    bool _reserved = false;
    std::exception_ptr _error;
    std::vector<Continuation> _continuations;
};

// Resumes `handle` from the dispatcher: in the drain under way (or the next
// one), or with `nextDrain` only in a drain that starts later. A resumption
// that is dropped unrun frees the frame instead of leaking it.
void ResumeOnDispatcher(std::coroutine_handle<> handle, bool nextDrain);

template <typename T> class TaskState final : public TaskStateBase {
public:
    template <typename U> bool TrySetResult(U&& value) {
        if (!TryReserve()) {
            return false;
        }
        try {
            _value.emplace(std::forward<U>(value));
        } catch (...) {
            Publish(TaskStatus::Faulted, std::current_exception());
            return true;
        }
        Publish(TaskStatus::RanToCompletion);
        return true;
    }
    // Only after RethrowIfUnsuccessful() has passed.
    const T& Value() const { return *_value; }
    T& MutableValue() { return *_value; }

private:
    std::optional<T> _value;
};

template <> class TaskState<void> final : public TaskStateBase {
public:
    bool TrySetResult() { return TrySetSucceeded(); }
};

} // namespace Detail
} // namespace Corvane::Core::Tasks
