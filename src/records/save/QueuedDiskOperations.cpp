/*
 * Queues disk changes by path and lets a save that has not started take over newer content.
 * Waiting maps a path to the save that may still be joined: PostWrite adds or joins an entry, Seal
 * drops it when an operation must stay in order, and Run drops it when the worker begins. The
 * mutex in State guards the map and the content of joinable saves, but is not held during disk
 * work. Reads run on the caller's thread once the path's jobs are done.
 */
#include "records/save/QueuedDiskOperations.h"

#include "core/data/RequiredArgument.h"

#include <cstdint>
#include <vector>

namespace Corvane::Tallyrun::DataSave {

template <class T>
QueuedDiskOperations<T>::QueuedDiskOperations(std::shared_ptr<IDiskOperations<T>> implementation,
                                              std::shared_ptr<SaveWriteQueue> queue)
    : _implementation(DataManagement::RequiredArgument(std::move(implementation), "implementation")),
      _queue(DataManagement::RequiredArgument(std::move(queue), "queue")) {}

// Dropping an entry does not cancel the save, since its queued job holds its own pointer to the
// PendingWrite. It just stops later saves from joining. Saves that use the path as their backup
// are dropped too, because joining one would change what lands at that path.
template <class T> void QueuedDiskOperations<T>::Seal(const std::string& path) {
    std::lock_guard lock(_state->Mutex);
    _state->Waiting.erase(path);
    for (auto it = _state->Waiting.begin(); it != _state->Waiting.end();) {
        it = it->second->BackupPath == path ? _state->Waiting.erase(it) : std::next(it);
    }
}

template <class T> void QueuedDiskOperations<T>::Move(const std::string& from, const std::string& to) {
    // Without this, a save made after the move could join one queued before it, and its content
    // would be moved away or overwritten.
    Seal(from);
    Seal(to);
    _queue->Post({from, to}, [disk = _implementation, from, to] { disk->Move(from, to); });
}

template <class T> void QueuedDiskOperations<T>::Delete(const std::string& path) {
    Seal(path);
    _queue->Post({path}, [disk = _implementation, path] { disk->Delete(path); });
}

template <class T> void QueuedDiskOperations<T>::DeleteAll() {
    // It touches files of every key, so it runs after all queued work.
    _queue->WaitForAll();
    _implementation->DeleteAll();
}

template <class T>
void QueuedDiskOperations<T>::PostWrite(const std::string& path, std::string backupPath, T data,
                                        std::function<bool(const T&)> keepOld) {
    {
        std::lock_guard lock(_state->Mutex);
        const auto found = _state->Waiting.find(path);
        // Joining needs the same backup path, so a plain write after a save with a backup becomes
        // a job of its own.
        if (found != _state->Waiting.end() && found->second->BackupPath == backupPath) {
            PendingWrite& waiting = *found->second;
            if (!backupPath.empty()) {
                // Say A is on disk, B is waiting and C arrives: Replaced becomes B and Data
                // becomes C. If D follows, Replaced is C and Data is D, so the backup gets C, as
                // if each save had run in turn. The joining save's keepOld is dropped, since Run
                // does not use one when Replaced is set.
                waiting.Replaced = std::move(waiting.Data);
            }
            waiting.Data = std::move(data);
            return;
        }
    }
    Seal(path);
    // An empty path must not reach Seal: it would equal the empty BackupPath of every plain write
    // and drop them all.
    if (!backupPath.empty()) {
        Seal(backupPath);
    }
    auto write = std::make_shared<PendingWrite>(
        PendingWrite{backupPath, std::move(data), std::nullopt, std::move(keepOld)});
    {
        // The entry goes in before the job is posted. The other way round, the worker could finish
        // first and leave an entry for a save already done, and the next save would join it and
        // never reach the disk.
        std::lock_guard lock(_state->Mutex);
        _state->Waiting[path] = write;
    }
    std::vector<std::string> paths{path};
    // The backup is named as well, so that a reader of the backup waits for this job.
    if (!backupPath.empty()) {
        paths.push_back(backupPath);
    }
    _queue->Post(std::move(paths),
                 [disk = _implementation, state = _state, path, write] { Run(*disk, *state, path, write); });
}

template <class T>
void QueuedDiskOperations<T>::Run(IDiskOperations<T>& disk, State& state, const std::string& path,
                                  const std::shared_ptr<PendingWrite>& write) {
    {
        // Once the entry is gone under the lock, PostWrite can no longer change this save. The
        // pointer is compared because, after a Seal, the path may have no entry or belong to a
        // newer save.
        std::lock_guard lock(state.Mutex);
        const auto found = state.Waiting.find(path);
        if (found != state.Waiting.end() && found->second == write) {
            state.Waiting.erase(found);
        }
    }
    // From here on nothing else touches `write`.
    if (write->BackupPath.empty()) {
        disk.Write(path, std::move(write->Data));
    } else if (write->Replaced) {
        // The backup goes first, so a kill between the two writes leaves the older file in place
        // beside a complete backup.
        disk.Write(write->BackupPath, std::move(*write->Replaced));
        disk.Write(path, std::move(write->Data));
    } else {
        disk.WriteKeepingBackup(path, write->BackupPath, std::move(write->Data), std::move(write->KeepOld));
    }
}

template <class T> void QueuedDiskOperations<T>::Write(const std::string& path, T data) {
    PostWrite(path, {}, std::move(data), {});
}

template <class T> void QueuedDiskOperations<T>::WriteTogether(std::vector<std::pair<std::string, T>> files) {
    std::vector<std::string> paths;
    for (const auto& file : files) {
        // A later save of one of them must not join a save posted before.
        Seal(file.first);
        paths.push_back(file.first);
    }
    // The lambda is mutable because it gives its files away, so the job can run once only.
    _queue->Post(std::move(paths), [disk = _implementation, files = std::move(files)]() mutable {
        disk->WriteTogether(std::move(files));
    });
}

template <class T>
void QueuedDiskOperations<T>::WriteKeepingBackup(const std::string& path, const std::string& backupPath,
                                                 T data, std::function<bool(const T& old)> keepOld) {
    PostWrite(path, backupPath, std::move(data), std::move(keepOld));
}

template <class T> T QueuedDiskOperations<T>::Read(const std::string& path) {
    _queue->WaitFor(path);
    return _implementation->Read(path);
}

template <class T> std::optional<T> QueuedDiskOperations<T>::TryRead(const std::string& path) {
    _queue->WaitFor(path);
    return _implementation->TryRead(path);
}

template <class T> bool QueuedDiskOperations<T>::Exists(const std::string& path) {
    _queue->WaitFor(path);
    return _implementation->Exists(path);
}

template <class T> bool QueuedDiskOperations<T>::Checks(const std::string& path, const T& data) {
    _queue->WaitFor(path);
    return _implementation->Checks(path, data);
}

template <class T> void QueuedDiskOperations<T>::SetAside(const std::string& path) {
    _queue->WaitFor(path);
    _implementation->SetAside(path);
}

template <class T> void QueuedDiskOperations<T>::Flush() {
    _queue->WaitForAll();
    _implementation->Flush();
}

// The member definitions are in this .cpp, so another stored form needs its own line here to link.
template class QueuedDiskOperations<std::vector<std::uint8_t>>;
template class QueuedDiskOperations<std::string>;

} // namespace Corvane::Tallyrun::DataSave
