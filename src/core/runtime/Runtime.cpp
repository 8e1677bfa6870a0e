#include "core/runtime/Runtime.h"

#include "base/Exceptions.h"
#include "core/di/GlobalContext.h"
#include "core/runtime/DispatcherQueues.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/DetachedTasks.h"
#include "core/tasks/TaskClock.h"
#include "core/tasks/WorkerPool.h"

#include <algorithm>
#include <atomic>

namespace Corvane::Core {
namespace {

// A teardown that keeps queueing work must still end.
constexpr int MaxTeardownDrains = 64;

void DropPendingActions(Detail::DispatcherQueues& queues) {
    // Dropping an action can cancel the task it would have resumed, and the
    // cancellation queues another action: the queues are emptied outside
    // their lock, round by round, or the teardown would wait on itself.
    for (int round = 0; round < MaxTeardownDrains; ++round) {
        std::deque<std::function<void()>> actions;
        std::deque<std::function<void()>> nextDrain;
        {
            std::lock_guard lock(queues.Lock);
            actions.swap(queues.Actions);
            nextDrain.swap(queues.NextDrain);
        }
        if (actions.empty() && nextDrain.empty()) {
            return;
        }
    }
}

} // namespace

namespace Detail {
// The mutable statics left: which runtime is installed (read from any
// thread, so atomic), and which one a thread is bound to.
constinit std::atomic<Runtime*> CurrentlyInstalled{nullptr};
constinit thread_local Runtime* BoundToThread = nullptr;

void ThrowNoRuntime() {
    throw Base::InvalidOperationException(
        "No runtime is installed: make a Core::Runtime and a Runtime::Scope first.");
}

void BindThreadToRuntime(Runtime* runtime) noexcept {
    BoundToThread = runtime;
}
} // namespace Detail

Runtime::Runtime()
    : _dispatcher(std::make_unique<Detail::DispatcherQueues>()),
      _gameClock(std::make_unique<Tasks::TaskClock>()),
      _workers(std::make_unique<Detail::WorkerPool>(*this)) {
    // The global context's constructor may already look for the current
    // runtime, so it is made while this one is bound.
    Runtime* const previous = std::exchange(Detail::BoundToThread, this);
    _global = std::make_shared<GlobalContext>();
    Detail::BoundToThread = previous;
}

Runtime::~Runtime() {
    Runtime* const previous = std::exchange(Detail::BoundToThread, this);
    // Stopped, not destroyed: a worker finishing its task may still post the
    // next one through Workers() while the threads are joined.
    _workers->Stop();
    _gameClock.reset();
    DrainForTeardown();
    // A service may reach a slot while it ends and so make one again; those
    // go in the next round.
    for (int round = 0; round < MaxTeardownDrains; ++round) {
        std::vector<Slot> slots;
        {
            std::lock_guard lock(_slotsMutex);
            slots = std::move(_slots);
            _slots.clear();
            for (auto& fast : _fast) {
                fast.store(nullptr, std::memory_order_release);
            }
        }
        if (slots.empty()) {
            break;
        }
        while (!slots.empty()) {
            slots.pop_back();
        }
    }
    _global.reset();
    DrainForTeardown();
    DropPendingActions(*_dispatcher);
    Runtime* expected = this;
    Detail::CurrentlyInstalled.compare_exchange_strong(expected, nullptr);
    Detail::BoundToThread = previous;
}

void Runtime::DrainForTeardown() {
    for (int i = 0; i < MaxTeardownDrains && GamehostMainThreadDispatcher::PendingCount() > 0; ++i) {
        try {
            GamehostMainThreadDispatcher::Drain();
        } catch (...) {
            Tasks::ReportUnhandledTaskException(std::current_exception());
        }
    }
}

Runtime::Scope::Scope(Runtime& runtime) : _previous(Detail::CurrentlyInstalled.exchange(&runtime)) {}

Runtime::Scope::~Scope() {
    Detail::CurrentlyInstalled.store(_previous);
}

void* Runtime::FindSlot(std::type_index type) const {
    std::lock_guard lock(_slotsMutex);
    const auto it = std::find_if(_slots.begin(), _slots.end(), [&](const Slot& s) { return s.Type == type; });
    return it != _slots.end() ? it->Service.get() : nullptr;
}

void* Runtime::StoreSlot(std::type_index type, std::size_t index, std::shared_ptr<void> service,
                         bool replace) {
    std::shared_ptr<void> replaced;
    std::lock_guard lock(_slotsMutex);
    const auto it = std::find_if(_slots.begin(), _slots.end(), [&](const Slot& s) { return s.Type == type; });
    void* stored = nullptr;
    if (it == _slots.end()) {
        _slots.push_back(Slot{type, std::move(service)});
        stored = _slots.back().Service.get();
    } else {
        if (replace || !it->Service) {
            // Declared before the lock, so the old service dies after it is released.
            replaced = std::exchange(it->Service, std::move(service));
        }
        stored = it->Service.get();
    }
    if (index < FastSlots) {
        _fast[index].store(stored, std::memory_order_release);
    }
    return stored;
}

} // namespace Corvane::Core
