#include "core/async/VaneQueue.h"

#include "base/Exceptions.h"
#include "core/log/EngineConsole.h"
#include "core/tasks/TaskExceptions.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <utility>

namespace Corvane::Tallyrun::Queue {

using Core::Tasks::CancellationToken;
using Core::Tasks::CancellationTokenSource;
using Core::Tasks::Task;

struct Detail::VaneQueueState {
    std::deque<std::shared_ptr<IVaneQueueTask>> Queue;
    CancellationTokenSource QueueCts;
    Core::Tasks::Task<> LoopTask = Core::Tasks::CompletedTask();
    bool IsProcessing = false;
    // Bumped by CancelAll: a loop of an older generation has been abandoned
    // and must leave the queue's state alone when it resumes.
    std::uint64_t Generation = 0;
};

namespace {

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Core::Tasks::OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

void LogError(const std::exception_ptr& error) {
    Log::EngineConsole::LogError(Base::ExceptionMessage(error));
}

Task<> ProcessingLoop(std::weak_ptr<Detail::VaneQueueState> weakState, std::uint64_t generation);

// A loop that leaves hands the work still listed to a fresh loop at once.
void LeaveLoop(const std::shared_ptr<Detail::VaneQueueState>& state,
               const std::weak_ptr<Detail::VaneQueueState>& weakState) {
    if (state->Queue.empty()) {
        state->IsProcessing = false;
        return;
    }
    Task<> next = ProcessingLoop(weakState, state->Generation);
    // A loop that already drained everything has cleared the flag itself.
    state->LoopTask = std::move(next);
}

Task<> ProcessingLoop(std::weak_ptr<Detail::VaneQueueState> weakState, std::uint64_t generation) {
    for (;;) {
        std::shared_ptr<Detail::VaneQueueState> state = weakState.lock();
        if (!state || state->Generation != generation) {
            co_return;
        }
        if (state->Queue.empty()) {
            state->IsProcessing = false;
            co_return;
        }
        const std::shared_ptr<IVaneQueueTask> head = state->Queue.front();
        std::exception_ptr error;
        bool cancelledOnRequest = false;
        try {
            Task<> work = head->Execute();
            state.reset(); // a queue destroyed meanwhile is not kept alive by its loop
            co_await work;
        } catch (...) {
            error = std::current_exception();
        }
        state = weakState.lock();
        if (!state || state->Generation != generation) {
            co_return;
        }
        if (error && IsCancellation(error)) {
            cancelledOnRequest =
                head->Token().IsCancellationRequested() || state->QueueCts.IsCancellationRequested();
        }
        if (!state->Queue.empty() && state->Queue.front() == head) {
            state->Queue.pop_front();
        }
        if (cancelledOnRequest) {
            LeaveLoop(state, weakState);
            co_return;
        }
        if (error) {
            try {
                LogError(error);
            } catch (...) {
                // The log itself failed: leave this loop, as for any error of
                // the loop's own steps.
                LeaveLoop(state, weakState);
                co_return;
            }
        }
    }
}

} // namespace

VaneQueue::VaneQueue() : _state(std::make_shared<Detail::VaneQueueState>()) {}

VaneQueue::~VaneQueue() = default;

std::size_t VaneQueue::Count() const {
    return _state->Queue.size();
}

Task<> VaneQueue::Task() const {
    return _state->LoopTask;
}

void VaneQueue::AddTask(AsyncTask::Factory factory, CancellationToken token, int priority,
                        std::optional<std::string> id) {
    AddTask(std::make_shared<AsyncTask>(std::move(factory), priority, std::move(token), std::move(id)));
}

void VaneQueue::AddTask(AsyncTask::Factory factory, int priority, std::optional<std::string> id) {
    AddTask(
        std::make_shared<AsyncTask>(std::move(factory), priority, _state->QueueCts.Token(), std::move(id)));
}

void VaneQueue::AddMethodWithCallback(CallbackTask::MethodWithCallback methodWithCallback, int priority,
                                      std::optional<std::string> id) {
    AddTask(std::make_shared<CallbackTask>(std::move(methodWithCallback), priority, _state->QueueCts.Token(),
                                           std::move(id)));
}

void VaneQueue::AddTask(std::shared_ptr<IVaneQueueTask> task) {
    if (!task) {
        throw Base::ArgumentNullException("task");
    }
    _state->Queue.push_back(std::move(task));
    if (!_state->IsProcessing) {
        _state->IsProcessing = true;
        // Keep the state alive across the loop's first steps, which run here.
        const std::shared_ptr<Detail::VaneQueueState> state = _state;
        Core::Tasks::Task<> loop = ProcessingLoop(state, state->Generation);
        state->LoopTask = std::move(loop);
    }
}

bool VaneQueue::HasTakId(std::string_view id) const {
    for (const auto& task : _state->Queue) {
        if (task->Id() && *task->Id() == id) {
            return true;
        }
    }
    return false;
}

void VaneQueue::CancelAll() {
    // The new generation first, so that a loop resumed by the cancellation
    // already counts as abandoned.
    ++_state->Generation;
    CancellationTokenSource cancelled = std::exchange(_state->QueueCts, CancellationTokenSource());
    _state->Queue.clear();
    _state->IsProcessing = false;
    _state->LoopTask = Core::Tasks::CompletedTask();
    cancelled.Cancel();
}

void VaneQueue::Dispose() {
    _state->QueueCts.Cancel();
}

} // namespace Corvane::Tallyrun::Queue
