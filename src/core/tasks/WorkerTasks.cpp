#include "core/tasks/WorkerTasks.h"

#include "core/runtime/Runtime.h"
#include "core/tasks/WorkerPool.h"

#include <algorithm>

namespace Corvane::Core::Detail {

WorkerPool::~WorkerPool() {
    Stop();
}

void WorkerPool::Stop() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        threads = std::move(_threads);
        _threads.clear();
    }
    _wake.notify_all();
    for (auto& thread : threads) {
        thread.join();
    }
    std::lock_guard lock(_mutex);
    _stopped = true;
}

void WorkerPool::Post(std::function<void()> work) {
    {
        std::unique_lock lock(_mutex);
        if (_stopped) {
            lock.unlock();
            return; // `work` is destroyed here, outside the lock
        }
        if (_threads.empty() && !_stopping) {
            const unsigned count = std::max(2u, std::thread::hardware_concurrency());
            for (unsigned i = 0; i < count; ++i) {
                _threads.emplace_back([this] { Run(); });
            }
        }
        _queue.push_back(std::move(work));
    }
    _wake.notify_one();
}

void WorkerPool::Run() {
    BindThreadToRuntime(&_owner);
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_queue.empty()) {
                return;
            }
            work = std::move(_queue.front());
            _queue.pop_front();
        }
        work();
    }
}

} // namespace Corvane::Core::Detail

namespace Corvane::Core::Tasks::Detail {

void PostToWorker(std::function<void()> work) {
    Runtime::Current().Workers().Post(std::move(work));
}

} // namespace Corvane::Core::Tasks::Detail
