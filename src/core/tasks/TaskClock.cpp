#include "core/tasks/TaskClock.h"

#include "base/Exceptions.h"
#include "core/runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Corvane::Core::Tasks {
namespace {

constexpr const char* NegativeDelayMessage = "Value should be non-negative";

Task<> NegativeDelay(const char* paramName) {
    return Task<>::FromException(
        std::make_exception_ptr(Base::ArgumentOutOfRangeException(paramName, NegativeDelayMessage)));
}

} // namespace

struct TaskClock::Impl {
    using Key = std::pair<double, std::uint64_t>;
    struct Entry {
        std::shared_ptr<Detail::TaskState<void>> State;
        CancellationTokenRegistration Registration;
    };

    mutable std::mutex Mutex;
    double Now = 0.0;
    std::uint64_t NextSequence = 0;
    std::map<Key, Entry> Pending;

    std::vector<Entry> TakeAll() {
        std::lock_guard lock(Mutex);
        std::vector<Entry> taken;
        for (auto& [key, entry] : Pending) {
            taken.push_back(std::move(entry));
        }
        Pending.clear();
        return taken;
    }
};

TaskClock::TaskClock() : _impl(std::make_shared<Impl>()) {}

TaskClock::~TaskClock() {
    for (auto& entry : _impl->TakeAll()) {
        entry.Registration.Dispose();
        entry.State->TrySetCanceled();
    }
}

double TaskClock::Now() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->Now;
}

void TaskClock::Advance(double delta) {
    if (!(delta >= 0.0)) {
        throw Base::ArgumentOutOfRangeException("delta", NegativeDelayMessage);
    }
    std::vector<Impl::Entry> due;
    {
        std::lock_guard lock(_impl->Mutex);
        _impl->Now += delta;
        auto end = _impl->Pending.upper_bound({_impl->Now, UINT64_MAX});
        for (auto it = _impl->Pending.begin(); it != end; ++it) {
            due.push_back(std::move(it->second));
        }
        _impl->Pending.erase(_impl->Pending.begin(), end);
    }
    for (auto& entry : due) {
        entry.Registration.Dispose();
        entry.State->TrySetResult();
    }
}

Task<> TaskClock::Delay(double amount, CancellationToken token) {
    if (!(amount >= 0.0)) {
        return NegativeDelay("amount");
    }
    if (token.IsCancellationRequested()) {
        return Task<>::FromCanceled();
    }
    if (amount == 0.0) {
        return CompletedTask();
    }
    auto state = std::make_shared<Detail::TaskState<void>>();
    Impl::Key key;
    {
        std::lock_guard lock(_impl->Mutex);
        key = {_impl->Now + amount, _impl->NextSequence++};
    }
    std::weak_ptr<Impl> weakImpl = _impl;
    std::weak_ptr<Detail::TaskState<void>> weakState = state;
    // Registered before the entry is stored: a cancel that races in between
    // cancels the state, and the entry is then not stored at all.
    auto registration = token.Register([weakImpl, weakState, key] {
        if (auto s = weakState.lock()) {
            s->TrySetCanceled();
        }
        if (auto impl = weakImpl.lock()) {
            Impl::Entry removed;
            {
                std::lock_guard lock(impl->Mutex);
                auto it = impl->Pending.find(key);
                if (it != impl->Pending.end()) {
                    removed = std::move(it->second);
                    impl->Pending.erase(it);
                }
            }
        }
    });
    if (!state->IsCompleted()) {
        std::lock_guard lock(_impl->Mutex);
        _impl->Pending.emplace(key, Impl::Entry{state, std::move(registration)});
    }
    return Task<>(state);
}

std::size_t TaskClock::PendingDelays() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->Pending.size();
}

std::optional<double> TaskClock::UntilNextEnd() const {
    std::lock_guard lock(_impl->Mutex);
    if (_impl->Pending.empty()) {
        return std::nullopt;
    }
    return std::max(0.0, _impl->Pending.begin()->first.first - _impl->Now);
}

TaskClock& TaskClock::Game() {
    return Runtime::Current().GameClock();
}

Task<> Delay(double seconds, CancellationToken token) {
    if (!(seconds >= 0.0)) {
        return NegativeDelay("seconds");
    }
    return TaskClock::Game().Delay(seconds, std::move(token));
}

} // namespace Corvane::Core::Tasks
