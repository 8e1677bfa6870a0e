#pragma once

#include "core/tasks/Task.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Corvane::Core::Tasks {

namespace Detail {
// Completes `target` once every part has completed: with the failure of the
// first faulted part in list order, else as cancelled when any part was
// cancelled, else through `onAllSucceeded`, which stores the result. No parts
// complete it at once. An empty handle among the parts is an
// ArgumentException naming "tasks".
void WhenAllStates(const std::vector<std::shared_ptr<TaskStateBase>>& parts,
                   const std::shared_ptr<TaskStateBase>& target, std::function<void()> onAllSucceeded);
} // namespace Detail

Task<> WhenAll(const std::vector<Task<>>& tasks);

// The results in the order of `tasks`.
template <typename T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks) {
    auto target = std::make_shared<Detail::TaskState<std::vector<T>>>();
    std::vector<std::shared_ptr<Detail::TaskStateBase>> parts;
    parts.reserve(tasks.size());
    for (const auto& t : tasks) {
        parts.push_back(t.State());
    }
    Detail::WhenAllStates(parts, target, [target, tasks] {
        std::vector<T> values;
        values.reserve(tasks.size());
        for (const auto& t : tasks) {
            values.push_back(t.Result());
        }
        target->TrySetResult(std::move(values));
    });
    return Task<std::vector<T>>(target);
}

// Any mix of tasks; completes as the list form does.
template <typename... Ts>
requires(sizeof...(Ts) > 0) Task<> WhenAll(const Task<Ts>&... tasks) {
    auto target = std::make_shared<Detail::TaskState<void>>();
    Detail::WhenAllStates({tasks.State()...}, target, [target] { target->TrySetResult(); });
    return Task<>(target);
}

} // namespace Corvane::Core::Tasks
