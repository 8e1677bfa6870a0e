#pragma once

#include "base/Exceptions.h"
#include "core/tasks/TaskState.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Corvane::Core::Tasks {

template <typename T = void> class Task;

namespace Detail {

// Posts `callback` to the dispatcher once `state` has completed (at once when
// it already has).
void PostWhenCompleted(const std::shared_ptr<TaskStateBase>& state, std::function<void()> callback);

[[noreturn]] void ThrowEmptyTask();

template <typename T> class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}
    bool await_ready() const noexcept { return !_state || _state->IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> handle) { return _state->TryAddResume(handle); }
    T await_resume() {
        if (!_state) {
            ThrowEmptyTask();
        }
        _state->RethrowIfUnsuccessful();
        if constexpr (std::is_void_v<T>) {
            return;
        } else if constexpr (std::is_copy_constructible_v<T>) {
            return _state->Value();
        } else {
            return std::move(_state->MutableValue());
        }
    }

private:
    std::shared_ptr<TaskState<T>> _state;
};

template <typename T> class TaskPromiseBase {
public:
    TaskPromiseBase() : _state(std::make_shared<TaskState<T>>()) {}
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    // A frame destroyed before it finished can never complete its task.
    ~TaskPromiseBase() { _state->TrySetCanceled(); }

    Task<T> get_return_object() noexcept;
    // Eager: the body runs at the call, up to its first real suspension.
    std::suspend_never initial_suspend() const noexcept { return {}; }
    // The outcome lives in the shared state, so the frame frees itself.
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { _state->TrySetException(std::current_exception()); }

protected:
    std::shared_ptr<TaskState<T>> _state;
};

template <typename T> class TaskPromise final : public TaskPromiseBase<T> {
public:
    void return_value(T value) { this->_state->TrySetResult(std::move(value)); }
};

template <> class TaskPromise<void> final : public TaskPromiseBase<void> {
public:
    void return_void() { _state->TrySetResult(); }
};

} // namespace Detail

// An eager, shared handle to one asynchronous result. A coroutine returning
// Task<T> starts at once and runs until its first wait on something not yet
// complete; everyone awaiting it resumes through the main-thread dispatcher,
// in the order they began to wait. Awaiting a completed task goes on at once.
// Copies refer to the same task. A coroutine that ends with
// OperationCanceledException completes as cancelled; awaiting a cancelled task
// rethrows that error (or TaskCanceledException), a faulted one its failure.
template <typename T> class Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using ValueType = T;

    // An empty handle: Valid() is false and every other use throws
    // InvalidOperationException.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool Valid() const noexcept { return static_cast<bool>(_state); }
    TaskStatus Status() const { return Checked().Status(); }
    bool IsCompleted() const { return Checked().IsCompleted(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    std::exception_ptr Exception() const { return Checked().Exception(); }

    // The value of a completed task; rethrows as awaiting does, and throws
    // InvalidOperationException while pending (it never blocks).
    decltype(auto) Result() const {
        Checked().RethrowIfUnsuccessful();
        if constexpr (!std::is_void_v<T>) {
            return static_cast<const T&>(_state->Value());
        }
    }
    // Blocks until completed; see TaskStateBase::Wait.
    void Wait() const { Checked().Wait(); }

    // Runs `continuation` on the dispatcher after the task completes, however it ends.
    void ContinueWith(std::function<void(const Task&)> continuation) const {
        Checked();
        Detail::PostWhenCompleted(_state, [self = *this, c = std::move(continuation)] { c(self); });
    }

    Detail::TaskAwaiter<T> operator co_await() const noexcept { return Detail::TaskAwaiter<T>(_state); }

    std::shared_ptr<Detail::TaskStateBase> State() const { return _state; }

    template <typename U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) {
        auto state = std::make_shared<Detail::TaskState<T>>();
        state->TrySetResult(std::move(value));
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<Detail::TaskState<T>>();
        state->TrySetException(std::move(error));
        return Task(std::move(state));
    }
    static Task FromCanceled() {
        auto state = std::make_shared<Detail::TaskState<T>>();
        state->TrySetCanceled();
        return Task(std::move(state));
    }

private:
    const Detail::TaskState<T>& Checked() const {
        if (!_state) {
            Detail::ThrowEmptyTask();
        }
        return *_state;
    }

    std::shared_ptr<Detail::TaskState<T>> _state;
};

// A task that has already run to completion.
Task<> CompletedTask();

template <typename T> Task<T> Detail::TaskPromiseBase<T>::get_return_object() noexcept {
    return Task<T>(_state);
}

} // namespace Corvane::Core::Tasks
