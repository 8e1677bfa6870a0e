#include "core/tasks/WorkerTasks.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Corvane::Core::Tasks::Detail {
namespace {

// A fixed set of worker threads fed from one queue. Never destroyed: work
// may still be queued when the process ends.
class WorkerPool {
public:
    WorkerPool() {
        const unsigned count = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < count; ++i) {
            std::thread([this] { Run(); }).detach();
        }
    }

    void Post(std::function<void()> work) {
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(std::move(work));
        }
        _wake.notify_one();
    }

private:
    void Run() {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return !_queue.empty(); });
                work = std::move(_queue.front());
                _queue.pop_front();
            }
            work();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _queue;
};

} // namespace

void PostToWorker(std::function<void()> work) {
    static WorkerPool* pool = new WorkerPool();
    pool->Post(std::move(work));
}

} // namespace Corvane::Core::Tasks::Detail
