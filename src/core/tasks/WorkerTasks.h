#pragma once

#include "core/tasks/Task.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Corvane::Core::Tasks {

namespace Detail {
// Runs `work` on one of the current runtime's worker threads.
void PostToWorker(std::function<void()> work);
} // namespace Detail

// Runs `work` on a worker thread and returns its result as a task; awaiting
// coroutines still resume on the main thread through the dispatcher. An
// exception thrown by `work` faults the task. `work` must not touch game
// state: it runs beside the main thread.
template <typename F> auto RunOnWorker(F work) -> Task<std::invoke_result_t<F&>> {
    using T = std::invoke_result_t<F&>;
    auto state = std::make_shared<Detail::TaskState<T>>();
    Detail::PostToWorker([state, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                state->TrySetResult();
            } else {
                state->TrySetResult(work());
            }
        } catch (...) {
            state->TrySetException(std::current_exception());
        }
    });
    return Task<T>(state);
}

} // namespace Corvane::Core::Tasks
