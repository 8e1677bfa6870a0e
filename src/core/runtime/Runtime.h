#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <utility>
#include <vector>

namespace Corvane::Core {

class GlobalContext;
class Runtime;
namespace Tasks {
class TaskClock;
}
namespace Detail {
struct DispatcherQueues;
class WorkerPool;

// What Runtime::Current() reads, declared here so that it is read inline;
// only Runtime.cpp writes them. The installed runtime, and the one a thread
// is bound to (its workers', the one being destroyed on it).
extern constinit std::atomic<Runtime*> CurrentlyInstalled;
extern constinit thread_local Runtime* BoundToThread;
[[noreturn]] void ThrowNoRuntime();

// Makes `runtime` what Runtime::Current() answers on the calling thread: for
// the threads of a runtime's own workers and services, which the runtime
// joins before it ends.
void BindThreadToRuntime(Runtime* runtime) noexcept;

// A number per service type, handed out at its first use, so that a slot is
// found without a lock or a search. It numbers types, not runs: the same in
// every runtime.
std::size_t NewSlotIndex() noexcept;
template <typename T> std::size_t SlotIndex() noexcept {
    static const std::size_t index = NewSlotIndex();
    return index;
}
} // namespace Detail

// Everything the process would otherwise keep in statics: the main-thread
// dispatcher's queues, the game clock, the worker threads, the DI global
// context, and a slot per service type for what higher layers reach through
// static accessors (core cannot name their types).
//
// `main`, each test and each benchmark make one and install it with a Scope;
// the static accessors then forward to Current(). Two runtimes one after the
// other share nothing, so a test needs no resets.
//
// Destruction, in this order: the worker threads finish the work already
// queued and stop; the game clock's pending delays are cancelled and the
// dispatcher drained, so suspended coroutines end; the slots go, newest
// first; the global context goes; the dispatcher is drained once more and
// what is left in it is dropped unrun. Throughout, Current() on the
// destroying thread is this runtime. Destroy it on the thread that drained it.
class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    // Installs a runtime as the current one for the whole process (any
    // thread) until it ends, and then puts back the one installed before.
    // Scopes nest like a stack; end them in reverse order.
    class Scope {
    public:
        explicit Scope(Runtime& runtime);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Runtime* _previous;
    };

    // The runtime of the calling thread: the one whose worker it is (or which
    // is being destroyed on it), else the installed one. Current() throws
    // InvalidOperationException when there is none.
    static Runtime& Current() {
        if (Runtime* runtime = TryCurrent()) {
            return *runtime;
        }
        Detail::ThrowNoRuntime();
    }
    static Runtime* TryCurrent() noexcept {
        Runtime* const bound = Detail::BoundToThread;
        return bound != nullptr ? bound : Detail::CurrentlyInstalled.load(std::memory_order_acquire);
    }

    Tasks::TaskClock& GameClock() noexcept { return *_gameClock; }
    const std::shared_ptr<GlobalContext>& Global() noexcept { return _global; }
    Detail::DispatcherQueues& Dispatcher() noexcept { return *_dispatcher; }
    Detail::WorkerPool& Workers() noexcept { return *_workers; }

    // The service of type T in this runtime, or null. Thread-safe, and
    // cheap enough for accessors called every frame.
    template <typename T> T* Find() const {
        const std::size_t index = Detail::SlotIndex<T>();
        if (index < FastSlots) {
            return static_cast<T*>(_fast[index].load(std::memory_order_acquire));
        }
        return static_cast<T*>(FindSlot(std::type_index(typeid(T))));
    }

    // The service of type T, made by `make()` (returning unique_ptr<T> or
    // shared_ptr<T>) at the first call. `make` runs outside the table's lock,
    // so it may reach other slots; when two threads race, the first stored
    // wins. Thread-safe.
    template <typename T, typename Make> T& GetOrCreate(Make&& make) {
        if (T* found = Find<T>()) {
            return *found;
        }
        std::shared_ptr<T> made(make());
        return *static_cast<T*>(
            StoreSlot(std::type_index(typeid(T)), Detail::SlotIndex<T>(), std::move(made), false));
    }
    template <typename T> T& GetOrCreate() {
        return GetOrCreate<T>([] { return std::make_shared<T>(); });
    }

    // Puts `service` in T's slot, replacing what was there (null empties it),
    // and returns it. The replaced service is destroyed outside the lock.
    template <typename T> T* Set(std::shared_ptr<T> service) {
        return static_cast<T*>(
            StoreSlot(std::type_index(typeid(T)), Detail::SlotIndex<T>(), std::move(service), true));
    }

private:
    // Types numbered beyond this are found by a search under the lock.
    static constexpr std::size_t FastSlots = 256;

    void* FindSlot(std::type_index type) const;
    void* StoreSlot(std::type_index type, std::size_t index, std::shared_ptr<void> service, bool replace);
    void DrainForTeardown();

    struct Slot {
        std::type_index Type;
        std::shared_ptr<void> Service;
    };

    std::unique_ptr<Detail::DispatcherQueues> _dispatcher;
    std::unique_ptr<Tasks::TaskClock> _gameClock;
    std::shared_ptr<GlobalContext> _global;
    std::unique_ptr<Detail::WorkerPool> _workers;
    mutable std::mutex _slotsMutex;
    // In creation order, so teardown can go newest first.
    std::vector<Slot> _slots;
    // What _slots holds, by type number; written under the lock.
    std::array<std::atomic<void*>, FastSlots> _fast{};
};

// The current runtime's slot for one shared service of type T, which any
// thread may load or exchange: what a higher layer's static accessor
// (Instance(), SetInstance()) keeps instead of a static. Empty in a new runtime.
template <typename T> std::atomic<std::shared_ptr<T>>& ServiceSlot() {
    struct Holder {
        std::atomic<std::shared_ptr<T>> Value;
    };
    return Runtime::Current().GetOrCreate<Holder>().Value;
}

// A runtime installed for as long as this lives: what `main` makes. The
// runtime is torn down while still installed, so threads that end during
// teardown still find it.
class InstalledRuntime {
public:
    InstalledRuntime() : _runtime(std::make_unique<Runtime>()), _scope(*_runtime) {}
    InstalledRuntime(const InstalledRuntime&) = delete;
    InstalledRuntime& operator=(const InstalledRuntime&) = delete;
    ~InstalledRuntime() { _runtime.reset(); }

    Runtime& Get() noexcept { return *_runtime; }

private:
    std::unique_ptr<Runtime> _runtime;
    Runtime::Scope _scope;
};

} // namespace Corvane::Core
