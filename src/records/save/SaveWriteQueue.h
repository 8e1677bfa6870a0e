#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Corvane::Tallyrun::DataSave {

// One worker thread that does the save layer's disk work in the order it was
// posted, so saving costs the caller a queue push instead of a flush to the
// disk. Jobs name the paths they touch; a reader waits for the jobs of its
// path only. The destructor finishes every job.
class SaveWriteQueue {
public:
    SaveWriteQueue();
    ~SaveWriteQueue();
    SaveWriteQueue(const SaveWriteQueue&) = delete;
    SaveWriteQueue& operator=(const SaveWriteQueue&) = delete;

    // `work` must not throw (the disk decorators below report their errors)
    // and must not post to this queue.
    void Post(std::vector<std::string> paths, std::function<void()> work);
    // Returns once no job that touches `path` is waiting or running.
    void WaitFor(const std::string& path);
    // Returns once every job posted before has run.
    void WaitForAll();

private:
    struct Job {
        std::vector<std::string> Paths;
        std::function<void()> Work;
    };

    static bool Touches(const std::vector<std::string>& paths, const std::string& path);
    void Run();

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _pending;
    std::vector<std::string> _runningPaths;
    bool _running = false;
    bool _stopping = false;
    std::thread _worker;
};

} // namespace Corvane::Tallyrun::DataSave
