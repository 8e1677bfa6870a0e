#pragma once

#include "records/save/IDiskOperations.h"
#include "records/save/SaveWriteQueue.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Corvane::Tallyrun::DataSave {

// Hands writes, moves and deletes to the save queue's worker and returns at
// once; reads and key tests of a path first wait for that path's queued
// work, so a caller always sees its own saves. A save of a file whose
// previous save is still waiting replaces it, so a burst of saves costs one
// disk write; a save that keeps a backup then backs up the replaced content,
// so the backup still holds the version before the last save. Flush waits
// for everything queued. The wrapped disk (normally the safe decorator)
// reports its own errors.
template <class T> class QueuedDiskOperations final : public IDiskOperations<T> {
public:
    QueuedDiskOperations(std::shared_ptr<IDiskOperations<T>> implementation,
                         std::shared_ptr<SaveWriteQueue> queue);

    void Move(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;
    void DeleteAll() override;
    void Write(const std::string& path, T data) override;
    void WriteTogether(std::vector<std::pair<std::string, T>> files) override;
    void WriteKeepingBackup(const std::string& path, const std::string& backupPath, T data,
                            std::function<bool(const T& old)> keepOld) override;
    T Read(const std::string& path) override;
    std::optional<T> TryRead(const std::string& path) override;
    SpaceCheck IsEnoughSpace(const T& data) override { return _implementation->IsEnoughSpace(data); }
    bool Exists(const std::string& path) override;
    bool Checks(const std::string& path, const T& data) override;
    void SetAside(const std::string& path) override;
    void Flush() override;

private:
    // A save not yet started; the worker takes its content when it starts.
    struct PendingWrite {
        std::string BackupPath; // empty for a plain write
        T Data;
        std::optional<T> Replaced; // the content of a replaced save, for the backup
        std::function<bool(const T&)> KeepOld;
    };

    // Shared with the queued jobs, which may outlive this object.
    struct State {
        std::mutex Mutex;
        std::map<std::string, std::shared_ptr<PendingWrite>> Waiting;
    };

    void PostWrite(const std::string& path, std::string backupPath, T data,
                   std::function<bool(const T&)> keepOld);
    static void Run(IDiskOperations<T>& disk, State& state, const std::string& path,
                    const std::shared_ptr<PendingWrite>& write);
    // Later saves of this path must not join a save posted before.
    void Seal(const std::string& path);

    const std::shared_ptr<IDiskOperations<T>> _implementation;
    const std::shared_ptr<SaveWriteQueue> _queue;
    const std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Corvane::Tallyrun::DataSave
