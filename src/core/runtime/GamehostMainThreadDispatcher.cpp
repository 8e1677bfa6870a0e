#include "core/runtime/GamehostMainThreadDispatcher.h"

#include "core/runtime/DispatcherQueues.h"
#include "core/runtime/Runtime.h"

#include <deque>
#include <mutex>
#include <utility>

namespace Corvane::Core {
namespace {

Detail::DispatcherQueues& TheQueues() {
    return Runtime::Current().Dispatcher();
}

} // namespace

void GamehostMainThreadDispatcher::EnqueueStatic(Action action) {
    if (!action) {
        return;
    }
    auto& q = TheQueues();
    std::lock_guard lock(q.Lock);
    q.Actions.push_back(std::move(action));
    if (q.Wake) {
        q.Wake();
    }
}

void GamehostMainThreadDispatcher::EnqueueNextDrain(Action action) {
    if (!action) {
        return;
    }
    auto& q = TheQueues();
    std::lock_guard lock(q.Lock);
    q.NextDrain.push_back(std::move(action));
    if (q.Wake) {
        q.Wake();
    }
}

std::size_t GamehostMainThreadDispatcher::Drain() {
    auto& q = TheQueues();
    std::deque<Action> batch;
    {
        std::lock_guard lock(q.Lock);
        // What waited for this drain is older than what other threads queued
        // since the last one, so it goes first.
        batch = std::exchange(q.NextDrain, {});
        for (auto& a : q.Actions) {
            batch.push_back(std::move(a));
        }
        q.Actions.clear();
    }
    std::size_t ran = 0;
    while (!batch.empty()) {
        while (!batch.empty()) {
            Action action = std::move(batch.front());
            batch.pop_front();
            try {
                action();
            } catch (...) {
                std::lock_guard lock(q.Lock);
                for (auto it = batch.rbegin(); it != batch.rend(); ++it) {
                    q.Actions.push_front(std::move(*it));
                }
                throw;
            }
            ++ran;
        }
        std::lock_guard lock(q.Lock);
        batch.swap(q.Actions);
    }
    return ran;
}

std::size_t GamehostMainThreadDispatcher::PendingCount() {
    auto& q = TheQueues();
    std::lock_guard lock(q.Lock);
    return q.Actions.size() + q.NextDrain.size();
}

void GamehostMainThreadDispatcher::SetWakeHook(std::function<void()> hook) {
    auto& q = TheQueues();
    std::lock_guard lock(q.Lock);
    q.Wake = std::move(hook);
}

} // namespace Corvane::Core
