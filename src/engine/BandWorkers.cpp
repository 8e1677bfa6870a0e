/*
 * Spreads numbered jobs over the calling thread and a crew of sleeping workers. A run publishes
 * the job under the lock, raises the round number and wakes the crew; each worker whose index is
 * below the count takes the job of its own index and counts itself off. The caller does its share,
 * then waits for the count to reach zero.
 */
#include "engine/BandWorkers.h"

#include "core/runtime/Runtime.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Corvane::Engine::BandWorkers {

namespace {

// One crew per runtime, which joins its threads when the runtime ends.
class Crew {
public:
    Crew() = default;
    ~Crew() {
        {
            // Set under the lock, so a worker about to sleep cannot miss it. The joins must end
            // before the members go, since the threads still use them.
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_all();
        for (const auto& w : _workers) {
            SDL_WaitThread(w->thread, nullptr);
        }
    }
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    void Run(int count, const std::function<void(int)>& job) {
        // Held for the whole run, because the job, count and pending fields describe a single
        // round.
        std::lock_guard one(_run);
        int helped = 0; // jobs the workers take: 1 to helped
        {
            std::lock_guard lock(_mutex);
            while (static_cast<int>(_workers.size()) < count - 1) {
                auto worker = std::make_unique<Worker>();
                worker->crew = this;
                worker->index = static_cast<int>(_workers.size()) + 1;
                // Taken before the round is raised below, so a thread that starts late still sees
                // a new round and takes its job.
                worker->seen = _round;
                // SDL's own threads: SDL frees what it keeps per thread (its
                // error text) when one of them ends.
                worker->thread = SDL_CreateThread(&Crew::Start, "render band", worker.get());
                if (!worker->thread) {
                    break;
                }
                // Moving the pointer leaves the Worker where it is, so the address given to the
                // thread survives growth of the vector.
                _workers.push_back(std::move(worker));
            }
            helped = std::min(count - 1, static_cast<int>(_workers.size()));
            _job = &job;
            // With count 4 and only two workers, helped is 2 and _count 3: the workers take jobs 1
            // and 2, the caller 0 and then 3.
            _count = helped + 1;
            _pending = helped;
            ++_round;
        }
        _wake.notify_all();
        job(0);
        for (int i = helped + 1; i < count; ++i) {
            job(i); // no worker could be started for it
        }
        std::unique_lock lock(_mutex);
        // The workers call the job through a pointer to the caller's function, so returning
        // earlier would leave them with a dangling one.
        _done.wait(lock, [this] { return _pending == 0; });
        _job = nullptr;
    }

private:
    struct Worker {
        Crew* crew = nullptr;
        int index = 0;
        std::uint64_t seen = 0;
        SDL_Thread* thread = nullptr;
    };
    static int Start(void* data) {
        auto* w = static_cast<Worker*>(data);
        w->crew->Work(w->index, w->seen);
        return 0;
    }
    void Work(int index, std::uint64_t seen) {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [&] { return _stop || _round != seen; });
            if (_stop) {
                return;
            }
            seen = _round;
            // A worker past the count is not in _pending. It may sleep through whole rounds, as it
            // only compares with the last one it saw.
            if (index < _count) {
                const std::function<void(int)>* job = _job;
                lock.unlock();
                (*job)(index);
                lock.lock();
                if (--_pending == 0) {
                    _done.notify_one();
                }
            }
        }
    }

    std::mutex _run;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::vector<std::unique_ptr<Worker>> _workers;
    const std::function<void(int)>* _job = nullptr;
    int _count = 0;
    int _pending = 0;
    std::uint64_t _round = 0;
    bool _stop = false;
};

} // namespace

void Run(int count, const std::function<void(int)>& job) {
    if (count <= 1) {
        if (count == 1) {
            job(0);
        }
        return;
    }
    Core::Runtime* const runtime = Core::Runtime::TryCurrent();
    if (runtime == nullptr) {
        for (int i = 0; i < count; ++i) {
            job(i);
        }
        return;
    }
    runtime->GetOrCreate<Crew>().Run(count, job);
}

} // namespace Corvane::Engine::BandWorkers
