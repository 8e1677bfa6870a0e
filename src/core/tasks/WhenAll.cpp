#include "core/tasks/WhenAll.h"

#include "base/Exceptions.h"

#include <atomic>

namespace Corvane::Core::Tasks {
namespace Detail {
namespace {

struct WhenAllJoin {
    std::vector<std::shared_ptr<TaskStateBase>> Parts;
    std::shared_ptr<TaskStateBase> Target;
    std::function<void()> OnAllSucceeded;
    std::atomic<std::size_t> Remaining{0};

    void Finish() {
        bool anyCanceled = false;
        for (const auto& part : Parts) {
            if (part->Status() == TaskStatus::Faulted) {
                Target->TrySetException(part->Exception());
                return;
            }
            anyCanceled = anyCanceled || part->Status() == TaskStatus::Canceled;
        }
        if (anyCanceled) {
            Target->TrySetCanceled();
            return;
        }
        OnAllSucceeded();
    }
};

} // namespace

void WhenAllStates(const std::vector<std::shared_ptr<TaskStateBase>>& parts,
                   const std::shared_ptr<TaskStateBase>& target, std::function<void()> onAllSucceeded) {
    for (const auto& part : parts) {
        if (!part) {
            throw Base::ArgumentException("The tasks argument included an empty task.", "tasks");
        }
    }
    auto join = std::make_shared<WhenAllJoin>();
    join->Parts = parts;
    join->Target = target;
    join->OnAllSucceeded = std::move(onAllSucceeded);
    if (parts.empty()) {
        join->Finish();
        return;
    }
    join->Remaining.store(parts.size());
    for (const auto& part : parts) {
        part->OnCompleted([join](const TaskStateBase&) {
            if (join->Remaining.fetch_sub(1) == 1) {
                join->Finish();
                // Drops the parts and the result callback (which may hold the
                // target) now that they are no longer needed.
                join->Parts.clear();
                join->OnAllSucceeded = nullptr;
            }
        });
    }
}

} // namespace Detail

Task<> WhenAll(const std::vector<Task<>>& tasks) {
    auto target = std::make_shared<Detail::TaskState<void>>();
    std::vector<std::shared_ptr<Detail::TaskStateBase>> parts;
    parts.reserve(tasks.size());
    for (const auto& t : tasks) {
        parts.push_back(t.State());
    }
    Detail::WhenAllStates(parts, target, [target] { target->TrySetResult(); });
    return Task<>(target);
}

} // namespace Corvane::Core::Tasks
