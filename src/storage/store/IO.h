#pragma once

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "storage/store/DataReader.h"
#include "storage/store/DataRemover.h"
#include "storage/store/DataWriter.h"
#include "storage/store/ReadResult.h"
#include "storage/store/WriteResult.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Corvane::LocalDataStorage {

class AnalyticEvents;
class Disk;
class IFileWriter;
class ProcessingFiles;

// The store's file layer: reads take the newest copy of a path and fall back
// to older ones; writes go to a new copy and then drop the oldest. Every
// operation of one path (reads, writes, existence tests, deletes) takes its
// turn in the path's queue, so two writes never pick the same copy and a
// read never meets a copy that is being rotated away. Failures come back as
// results and are reported; nothing here throws for missing, empty or
// unreadable files.
class IO {
public:
    // Hands an action to the main thread; may throw when it cannot.
    using PostFunction = std::function<void(std::function<void()>)>;

    // `fileWriter` may be null: the crash-safe AtomicFileWriter; `post` may be
    // empty: the main-thread dispatcher. A copy larger than `maxCopyBytes`
    // does not read.
    IO(int saveFilesCount, std::size_t maxCopyBytes, std::shared_ptr<AnalyticEvents> analytic,
       std::shared_ptr<const Disk> disk, std::shared_ptr<IFileWriter> fileWriter = nullptr,
       PostFunction post = {});

    // Reads on the calling thread, after the path's queued writes. A newest
    // copy that does not read is told (SaveNotices::FileDamaged) and, once
    // an older copy answers, set aside (DataRemover::SetAside); a folder at
    // a copy's name is told and set aside at once, the copies beside it
    // answering as before. A failed
    // write is told through SaveNotices::WriteFailed as well as reported.
    ReadResult Read(const std::string& fullPath);
    // Writes on the calling thread, after the path's queued writes.
    WriteResult Write(const std::string& fullPath, std::span<const std::uint8_t> bytes);
    // Queues the write for a worker thread and returns at once. The task
    // completes on the main thread (through the dispatcher), in queue order
    // for one path; by then a failure has been reported. A write cancelled
    // through `token` before its copy is in place gives OperationCanceled,
    // unreported. A completion that cannot be queued for the main thread
    // (or a write that cannot be queued at all) completes the task at once,
    // failed with Undefined, instead of leaving it pending for ever.
    Core::Tasks::Task<WriteResult> WriteAsync(const std::string& fullPath, std::vector<std::uint8_t> bytes,
                                              Core::Tasks::CancellationToken token = {});
    // One write of WriteEach: the bytes for a path.
    struct PathBytes {
        std::string FullPath;
        std::vector<std::uint8_t> Bytes;
    };
    // Writes every path's bytes on the worker threads side by side and
    // returns once all have ended, the results in the order given. Each write
    // takes its turn in its path's queue (a path named twice is written in
    // the order given) and a failure is reported as Write reports it. Many
    // small files flushed together let the file system commit them at once
    // instead of one after another, as a session's end of saves wants.
    std::vector<WriteResult> WriteEach(std::vector<PathBytes> writes);
    // The path is well formed, its folder exists and holds a copy. Creates
    // nothing (may trim surplus copies).
    bool IsExists(const std::string& fullPath);
    // After the path's queued writes, deletes every file named like one of
    // its copies (also badly named ones and left-over temporary files). A
    // file at the path itself is not touched.
    void DeleteFileWithBackups(const std::string& fullPath);

    // After the path's queued operations, deletes the temporary files of its
    // copies that a killed write left behind. The store calls it when a
    // wrapper of the path starts: no write of this process can be under way
    // for the path then. Failures are reported, never thrown.
    void RemoveStaleTemporaryFiles(const std::string& fullPath);

    // In the path's turn, sets aside its copy `copy` (one that read but did
    // not decode) as DataRemover::SetAside does.
    void SetAsideCopy(const std::string& fullPath, const std::string& copy);
    // In the path's turn, DataRemover::IsNewDamage for its copy `copy` (one
    // that read but did not decode, and has no older copy to answer).
    bool IsNewDamage(const std::string& fullPath, const std::string& copy);

    // Blocks until the path's queued operations have ended.
    void WaitQueueSync(const std::string& fullPath);

    // Operations queued or running for the path.
    int PendingOperations(const std::string& fullPath) const;

    int SaveFilesCount() const { return _saveFilesCount; }

private:
    ReadResult ReadFromBackups(const ReadResult& readResult) const;
    // Reports and sets aside the folders `backups` met at copy names (as
    // restored from another copy when `answered`); true when there were any.
    bool SetAsideFoldersAtCopyNames(const Backups& backups, bool answered) const;
    // In the path's turn: its temporary files, and with `copiesToo` its copies.
    void DeleteInQueue(const std::string& fullPath, bool copiesToo);
    ReadResult::RestoreFunction GetRestoredBackups() const;
    // Nothing reacts to a full disk yet beyond the report.
    static void OutOfDiskSpace() {}

    int _saveFilesCount;
    std::size_t _maxCopyBytes;
    PostFunction _post;
    std::shared_ptr<AnalyticEvents> _analytic;
    std::shared_ptr<ProcessingFiles> _processingFiles;
    DataRemover _dataRemover;
    DataReader _dataReader;
    std::shared_ptr<DataWriter> _dataWriter;
};

} // namespace Corvane::LocalDataStorage
