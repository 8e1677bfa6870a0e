#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Corvane::Core {
class Runtime;
}

namespace Corvane::Core::Detail {

// A runtime's worker threads, fed from one queue. The threads start at the
// first Post, so a runtime that never uses them costs none. On a worker
// thread Runtime::Current() is the owning runtime.
class WorkerPool {
public:
    explicit WorkerPool(Runtime& owner) : _owner(owner) {}
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    // Lets the threads finish the work already queued (and what that work
    // posts meanwhile), then joins them. The pool stays usable as an object:
    // work posted after it stopped is dropped, not run.
    void Stop();
    void Post(std::function<void()> work);

private:
    void Run();

    Runtime& _owner;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _queue;
    std::vector<std::thread> _threads;
    bool _stopping = false;
    bool _stopped = false;
};

} // namespace Corvane::Core::Detail
