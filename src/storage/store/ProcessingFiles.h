#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Corvane::LocalDataStorage {

// The per-path queue: every operation on a path waits for the one queued for
// it just before, and operations on different paths never wait for each
// other. Paths are compared as the strings the callers pass. An entry lives
// while an operation of its path is queued or running.
//
// Queued work never needs the main thread, so the main thread may block on
// a path's queue without deadlock. Always held by std::shared_ptr: queued
// work keeps the queue alive until it has run.
class ProcessingFiles : public std::enable_shared_from_this<ProcessingFiles> {
public:
    ProcessingFiles() = default;
    ProcessingFiles(const ProcessingFiles&) = delete;
    ProcessingFiles& operator=(const ProcessingFiles&) = delete;

    // Queues `work` for `fullPath` and returns at once; it runs on a worker
    // thread after every operation queued earlier for the path has ended.
    // `work` must not throw; the path is released however it ends.
    void RunInQueueAsync(const std::string& fullPath, std::function<void()> work);

    // Runs `work` on the calling thread after every earlier operation of the
    // path; operations queued meanwhile wait for it. Exceptions of `work`
    // reach the caller after the path is released. `work` must not queue on
    // the same path itself.
    void RunInQueueSync(const std::string& fullPath, const std::function<void()>& work);

    // Blocks until the newest operation queued for the path has ended; at
    // once when none is.
    void WaitQueueSync(const std::string& fullPath);

    // Paths with an operation queued or running.
    std::size_t QueuedPathCount() const;
    // Operations queued or running for the path, for diagnostics and tests.
    int PendingOperations(const std::string& fullPath) const;

private:
    class Marker;
    // Puts a new marker in the path's place; returns it and the one it replaced.
    std::pair<std::shared_ptr<Marker>, std::shared_ptr<Marker>> Enqueue(const std::string& fullPath);
    void OnProcessingEnded(const std::string& fullPath, const std::shared_ptr<Marker>& marker);

    struct Entry {
        // The marker of the newest operation queued for the path.
        std::shared_ptr<Marker> Newest;
        int Pending = 0;
    };

    mutable std::mutex _mutex;
    std::unordered_map<std::string, Entry> _processingTaskByFile;
};

} // namespace Corvane::LocalDataStorage
