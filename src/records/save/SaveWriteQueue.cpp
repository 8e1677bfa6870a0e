/*
 * Post appends jobs and a single worker takes them from the front, with one mutex guarding all the
 * state and one condition variable announcing each change of it. The same condition wakes the
 * worker for new work and wakes the waiting readers when a job ends.
 */
#include "records/save/SaveWriteQueue.h"

#include <algorithm>

namespace Corvane::Tallyrun::DataSave {

// The thread starts at once, which works because _worker is the last member declared: the mutex,
// condition and queue already exist.
SaveWriteQueue::SaveWriteQueue() : _worker([this] { Run(); }) {}

SaveWriteQueue::~SaveWriteQueue() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _worker.join();
}

bool SaveWriteQueue::Touches(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

void SaveWriteQueue::Post(std::vector<std::string> paths, std::function<void()> work) {
    {
        std::lock_guard lock(_mutex);
        _pending.push_back(Job{std::move(paths), std::move(work)});
    }
    // Worker and readers share the condition, so notify_one might wake a reader and leave the
    // worker asleep.
    _changed.notify_all();
}

void SaveWriteQueue::WaitFor(const std::string& path) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] {
        return !Touches(_runningPaths, path) &&
               std::none_of(_pending.begin(), _pending.end(),
                            [&](const Job& job) { return Touches(job.Paths, path); });
    });
}

// Jobs posted during the wait are waited for too.
void SaveWriteQueue::WaitForAll() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _pending.empty() && !_running; });
}

void SaveWriteQueue::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [&] { return _stopping || !_pending.empty(); });
        if (_pending.empty()) {
            return; // stopping, and everything is written
        }
        Job job = std::move(_pending.front());
        _pending.pop_front();
        _running = true;
        // Set under the same lock as the pop, so WaitFor finds a job either pending or running,
        // never in between.
        _runningPaths = std::move(job.Paths);
        lock.unlock();
        try {
            job.Work();
        } catch (...) {
            // The decorators report their own errors; nothing may end the
            // thread that every later save depends on.
        }
        lock.lock();
        _running = false;
        _runningPaths.clear();
        _changed.notify_all();
    }
}

} // namespace Corvane::Tallyrun::DataSave
