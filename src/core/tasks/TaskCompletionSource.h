#pragma once

#include "base/Exceptions.h"
#include "core/tasks/Task.h"

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace Corvane::Core::Tasks {

namespace Detail {
[[noreturn]] void ThrowAlreadyCompleted();
}

// Turns a callback into a task. Copies share one source, so a callback can
// hold a copy. When the last copy is dropped without a result the task is
// cancelled: nothing could complete it any more, and a coroutine left waiting
// on it forever could never be freed.
template <typename T = void> class TaskCompletionSource {
public:
    TaskCompletionSource() : _producer(std::make_shared<Producer>()) {}

    Task<T> GetTask() const { return Task<T>(_producer->State); }

    template <typename U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        return _producer->State->TrySetResult(std::move(value));
    }
    bool TrySetResult() requires std::is_void_v<T> { return _producer->State->TrySetResult(); }
    template <typename U = T>
    requires(!std::is_void_v<U>) void SetResult(U value) {
        if (!TrySetResult(std::move(value))) {
            Detail::ThrowAlreadyCompleted();
        }
    }
    void SetResult() requires std::is_void_v<T> {
        if (!TrySetResult()) {
            Detail::ThrowAlreadyCompleted();
        }
    }

    bool TrySetException(std::exception_ptr error) {
        return _producer->State->TrySetException(std::move(error));
    }
    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error))) {
            Detail::ThrowAlreadyCompleted();
        }
    }
    bool TrySetCanceled() { return _producer->State->TrySetCanceled(); }
    void SetCanceled() {
        if (!TrySetCanceled()) {
            Detail::ThrowAlreadyCompleted();
        }
    }

private:
    struct Producer {
        std::shared_ptr<Detail::TaskState<T>> State = std::make_shared<Detail::TaskState<T>>();
        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() { State->TrySetCanceled(); }
    };
    std::shared_ptr<Producer> _producer;
};

} // namespace Corvane::Core::Tasks
