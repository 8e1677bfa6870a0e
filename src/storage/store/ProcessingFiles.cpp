/*
 * Keeps operations on one path in order by chaining markers: an operation puts its own marker into
 * the map and receives the one it replaced, which is the operation it must wait for. An
 * asynchronous operation hangs its start on that predecessor, while a synchronous one blocks on
 * it. When an operation ends, the map is updated first and the marker completed afterwards, which
 * releases whatever was queued behind it. The map has one mutex and each marker its own; neither
 * is held while work runs.
 */
#include "storage/store/ProcessingFiles.h"

#include "core/tasks/WorkerTasks.h"

namespace Corvane::LocalDataStorage {

// Completed once, when its operation ends. Work queued behind it is started
// by the completing thread, so no worker ever blocks waiting for another.
class ProcessingFiles::Marker {
public:
    void Complete() {
        std::vector<std::function<void()>> then;
        {
            std::lock_guard lock(_mutex);
            _done = true;
            // Taken out under the lock but run after it is released, so an action may use this
            // marker again without deadlock.
            then.swap(_then);
        }
        _signal.notify_all();
        for (auto& action : then) {
            action();
        }
    }
    void Wait() {
        std::unique_lock lock(_mutex);
        _signal.wait(lock, [this] { return _done; });
    }
    // Runs `action` when completed: at once when already so.
    void OnCompleted(std::function<void()> action) {
        {
            std::lock_guard lock(_mutex);
            // Testing the flag and storing the action under one lock means no action is lost:
            // either Complete finds it in the list, or _done is already seen here.
            if (!_done) {
                _then.push_back(std::move(action));
                return;
            }
        }
        action();
    }

private:
    std::mutex _mutex;
    std::condition_variable _signal;
    bool _done = false;
    std::vector<std::function<void()>> _then;
};

std::pair<std::shared_ptr<ProcessingFiles::Marker>, std::shared_ptr<ProcessingFiles::Marker>>
ProcessingFiles::Enqueue(const std::string& fullPath) {
    auto marker = std::make_shared<Marker>();
    std::lock_guard lock(_mutex);
    Entry& entry = _processingTaskByFile[fullPath];
    // Swapping under the lock gives each operation a different predecessor; for a path not yet in
    // the map it is null.
    std::shared_ptr<Marker> previous = std::exchange(entry.Newest, marker);
    ++entry.Pending;
    return {std::move(marker), std::move(previous)};
}

void ProcessingFiles::OnProcessingEnded(const std::string& fullPath, const std::shared_ptr<Marker>& marker) {
    {
        std::lock_guard lock(_mutex);
        const auto it = _processingTaskByFile.find(fullPath);
        if (it != _processingTaskByFile.end()) {
            --it->second.Pending;
            // A later operation has replaced Newest if one is queued, and the entry must then stay
            // for it.
            if (it->second.Newest == marker) {
                _processingTaskByFile.erase(it);
            }
        }
    }
    marker->Complete();
}

void ProcessingFiles::RunInQueueAsync(const std::string& fullPath, std::function<void()> work) {
    auto [marker, previous] = Enqueue(fullPath);
    auto start = [self = shared_from_this(), fullPath, marker = marker, work = std::move(work)]() mutable {
        Core::Tasks::RunOnWorker([self, fullPath, marker, work = std::move(work)] {
            try {
                work();
            } catch (...) {
                // The contract says work does not throw; the path is released anyway.
            }
            self->OnProcessingEnded(fullPath, marker);
        });
    };
    if (previous) {
        previous->OnCompleted(std::move(start));
    } else {
        start();
    }
}

void ProcessingFiles::RunInQueueSync(const std::string& fullPath, const std::function<void()>& work) {
    auto [marker, previous] = Enqueue(fullPath);
    struct Release {
        ProcessingFiles& Queue;
        const std::string& Path;
        const std::shared_ptr<Marker>& Mine;
        // Runs on a normal return and also while an exception from `work` or the wait unwinds, so
        // later operations are not left waiting.
        ~Release() { Queue.OnProcessingEnded(Path, Mine); }
    } release{*this, fullPath, marker};
    if (previous) {
        previous->Wait();
    }
    work();
}

void ProcessingFiles::WaitQueueSync(const std::string& fullPath) {
    std::shared_ptr<Marker> newest;
    {
        std::lock_guard lock(_mutex);
        const auto it = _processingTaskByFile.find(fullPath);
        if (it == _processingTaskByFile.end()) {
            return;
        }
        // Copied out so the wait happens without the lock, which the ending operation needs in
        // OnProcessingEnded.
        newest = it->second.Newest;
    }
    newest->Wait();
}

std::size_t ProcessingFiles::QueuedPathCount() const {
    std::lock_guard lock(_mutex);
    return _processingTaskByFile.size();
}

int ProcessingFiles::PendingOperations(const std::string& fullPath) const {
    std::lock_guard lock(_mutex);
    const auto it = _processingTaskByFile.find(fullPath);
    return it == _processingTaskByFile.end() ? 0 : it->second.Pending;
}

} // namespace Corvane::LocalDataStorage
