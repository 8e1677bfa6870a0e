#include "tools/playtest/ParallelFor.h"

#include "core/runtime/Runtime.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Corvane::Tallyrun::Tools::PlayTest {
namespace {

// One call's indices, handed out to every thread that works on it.
class Job {
public:
    Job(int count, const std::function<void(int)>& body) : _count(count), _body(body) {}

    // Runs bodies until the indices run out or one has failed.
    void Work() {
        while (!_failed.load(std::memory_order_relaxed)) {
            const int index = _next.fetch_add(1);
            if (index >= _count) {
                return;
            }
            try {
                _body(index);
            } catch (...) {
                std::lock_guard lock(_errorLock);
                if (!_error) {
                    _error = std::current_exception();
                }
                _failed = true;
            }
        }
    }
    void Stop() { _failed = true; }
    void RethrowError() const {
        if (_error) {
            std::rethrow_exception(_error);
        }
    }

private:
    const int _count;
    const std::function<void(int)>& _body;
    // Apart from the fields the bodies only read, so that taking an
    // index does not slow down the threads reading them.
    alignas(64) std::atomic<int> _next{0};
    std::atomic<bool> _failed{false};
    std::mutex _errorLock;
    std::exception_ptr _error;
};

// Threads kept from call to call, the current runtime's: a call then starts
// no thread, and what each thread keeps for itself (its board, its allocator
// caches) serves the next call too. One call at a time uses them; a call made
// while they are busy (from a body, or from another thread) or with no
// runtime starts threads of its own.
class Pool {
public:
    Pool() : Pool(std::max(1u, std::thread::hardware_concurrency()) - 1) {}

    ~Pool() {
        {
            std::lock_guard lock(_lock);
            _stopping = true;
        }
        _wake.notify_all();
        for (auto& thread : _threads) {
            thread.join();
        }
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // Whether the pool could be taken for one call; Release gives it back.
    bool TryAcquire() { return !_inUse.exchange(true, std::memory_order_acquire); }
    void Release() { _inUse.store(false, std::memory_order_release); }

    // Runs the job on `helpers` of the pool's threads and the calling one;
    // returns once none of them works on it any more.
    void Run(Job& job, unsigned helpers) {
        helpers = std::min(helpers, static_cast<unsigned>(_threads.size()));
        {
            std::lock_guard lock(_lock);
            _job = &job;
            _wanted = helpers;
            _busy = helpers;
            ++_generation;
        }
        _wake.notify_all();
        job.Work();
        std::unique_lock lock(_lock);
        _done.wait(lock, [this] { return _busy == 0; });
        _job = nullptr;
    }

private:
    explicit Pool(unsigned threads) {
        _threads.reserve(threads);
        try {
            for (unsigned t = 0; t < threads; ++t) {
                _threads.emplace_back([this] { Serve(); });
            }
        } catch (...) {
            // Fewer threads than asked: the calls share the ones there are.
        }
    }

    void Serve() {
        std::uint64_t seen = 0;
        std::unique_lock lock(_lock);
        for (;;) {
            _wake.wait(lock, [&] { return _stopping || (_generation != seen && _wanted > 0); });
            if (_stopping) {
                return;
            }
            seen = _generation;
            --_wanted;
            Job* job = _job;
            lock.unlock();
            job->Work();
            lock.lock();
            if (--_busy == 0) {
                _done.notify_one();
            }
        }
    }

    std::vector<std::thread> _threads;
    std::atomic<bool> _inUse{false};
    std::mutex _lock;
    std::condition_variable _wake;
    std::condition_variable _done;
    Job* _job = nullptr;
    std::uint64_t _generation = 0;
    unsigned _wanted = 0;
    unsigned _busy = 0;
    bool _stopping = false;
};

// The same call on threads started for it alone.
void RunOnOwnThreads(Job& job, unsigned helpers) {
    std::vector<std::thread> pool;
    pool.reserve(helpers);
    const auto joinAll = [&] {
        for (auto& thread : pool) {
            thread.join();
        }
    };
    try {
        for (unsigned t = 0; t < helpers; ++t) {
            pool.emplace_back([&job] { job.Work(); });
        }
    } catch (...) {
        // No thread to be had: stop the ones started before going on.
        job.Stop();
        joinAll();
        throw;
    }
    job.Work();
    joinAll();
}

Pool* KeptPool() {
    ::Corvane::Core::Runtime* runtime = ::Corvane::Core::Runtime::TryCurrent();
    return runtime ? &runtime->GetOrCreate<Pool>() : nullptr;
}

} // namespace

void ParallelFor(int count, const std::function<void(int)>& body, unsigned threads) {
    if (count <= 0) {
        return;
    }
    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    threads = std::min(threads, static_cast<unsigned>(count));
    Job job(count, body);
    // The calling thread works too, so a single thread needs no other.
    const unsigned helpers = threads - 1;
    if (helpers == 0) {
        job.Work();
    } else if (Pool* pool = KeptPool(); pool && pool->TryAcquire()) {
        pool->Run(job, helpers);
        pool->Release();
    } else {
        RunOnOwnThreads(job, helpers);
    }
    job.RethrowError();
}

} // namespace Corvane::Tallyrun::Tools::PlayTest
