#include "storage/store/IO.h"

#include "core/data/IOException.h"
#include "core/data/SaveNotices.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskCompletionSource.h"
#include "core/tasks/WorkerTasks.h"
#include "storage/store/AnalyticEvents.h"
#include "storage/store/Backups.h"
#include "storage/store/ProcessingFiles.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace Corvane::LocalDataStorage {
namespace {

// Copies that did not read, set aside once an older one answered (while none
// does, the newest damaged copy stays: the record was there, and callers
// that ask whether it exists must still hear so).
void SetAsideAll(const DataRemover& remover, std::vector<std::string>& copies, const std::string& fullPath) {
    for (const std::string& copy : copies) {
        remover.SetAside(copy, fullPath);
    }
    copies.clear();
}

// Older copies of a read whose bytes did not decode, read one by one as the
// caller asks for them. The first step reports the failed decode; a copy
// the caller passes over (it did not decode either) and a copy that fails to
// read are reported as restore failures; running out is reported once.
class RestoredBackups final : public ReadResultSequence {
public:
    RestoredBackups(Backups backups, std::shared_ptr<AnalyticEvents> analytic,
                    std::shared_ptr<ProcessingFiles> processingFiles, std::size_t maxCopyBytes)
        : _backups(std::move(backups)), _remover(analytic), _analytic(std::move(analytic)),
          _processingFiles(std::move(processingFiles)), _maxCopyBytes(maxCopyBytes) {}

    std::optional<ReadResult> Next() override {
        const std::string& fullPath = _backups.FullPath();
        if (!_started) {
            _started = true;
            _analytic->SendDeserializationFailure(fullPath);
            _toRead = _backups.GetUncheckedBackupsToRead();
        }
        if (_handed) {
            _analytic->SendBackupRestoreFailure(*_handed, fullPath);
            _handed.reset();
        }
        while (_cursor < _toRead.size()) {
            const std::string copy = _toRead[_cursor++];
            if (_backups.IsChecked(copy)) {
                continue;
            }
            ReadResult read;
            _processingFiles->RunInQueueSync(fullPath, [&] {
                read = DataReader::Read(copy, _backups, {}, _maxCopyBytes);
                if (read.IsSuccess()) {
                    SetAsideAll(_remover, _failed, fullPath);
                } else {
                    _failed.push_back(copy);
                }
            });
            if (read.IsSuccess()) {
                _handed = ReadResult::FromFailure(ReadFailureReason::None, _backups);
                return read;
            }
            _analytic->SendBackupRestoreFailure(read, fullPath);
        }
        if (!_finished) {
            _finished = true;
            _analytic->SendAllBackupsRestoreFailure(fullPath);
        }
        return std::nullopt;
    }

private:
    Backups _backups;
    DataRemover _remover;
    std::shared_ptr<AnalyticEvents> _analytic;
    std::shared_ptr<ProcessingFiles> _processingFiles;
    std::size_t _maxCopyBytes;
    std::vector<std::string> _toRead;
    // Copies newer than the next one that answers, which did not read.
    std::vector<std::string> _failed;
    std::size_t _cursor = 0;
    std::optional<ReadResult> _handed;
    bool _started = false;
    bool _finished = false;
};

// A failed save reaches the player as the game's own do (SaveNotices), and
// the reports.
void ReportWriteFailure(AnalyticEvents& analytic, const WriteResult& result, const std::string& fullPath,
                        std::int64_t size) {
    analytic.SendWriteFailure(result, fullPath, size);
    if (result.FailureReason() == WriteFailureReason::OperationCanceled) {
        return;
    }
    std::string message(Base::NameOf(result.FailureReason(), "Unknown"));
    if (const std::exception_ptr error = result.Exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& failure) {
            message = failure.what();
        } catch (...) {
        }
    }
    DataManagement::SaveNotices::WriteFailed(fullPath, message);
}

} // namespace

IO::IO(int saveFilesCount, std::size_t maxCopyBytes, std::shared_ptr<AnalyticEvents> analytic,
       std::shared_ptr<const Disk> disk, std::shared_ptr<IFileWriter> fileWriter, PostFunction post)
    : _saveFilesCount(saveFilesCount), _maxCopyBytes(maxCopyBytes),
      _post(post ? std::move(post) : PostFunction(Core::GamehostMainThreadDispatcher::EnqueueStatic)),
      _analytic(analytic), _processingFiles(std::make_shared<ProcessingFiles>()), _dataRemover(analytic),
      _dataReader(saveFilesCount, maxCopyBytes, analytic, _dataRemover),
      _dataWriter(std::make_shared<DataWriter>(DataWriter::InitializationData{
          saveFilesCount, analytic, std::move(disk), std::move(fileWriter), [] { OutOfDiskSpace(); }})) {}

ReadResult::RestoreFunction IO::GetRestoredBackups() const {
    return [analytic = _analytic, processingFiles = _processingFiles,
            max = _maxCopyBytes](const Backups& backups) {
        return std::make_unique<RestoredBackups>(backups, analytic, processingFiles, max);
    };
}

ReadResult IO::Read(const std::string& fullPath) {
    ReadResult result;
    const std::optional<PathData> pathData = _dataReader.TryCreatePathData(fullPath, result);
    if (!pathData) {
        return result;
    }
    _processingFiles->RunInQueueSync(fullPath, [&] {
        result = _dataReader.ReadSync(*pathData, GetRestoredBackups());
        bool damaged = SetAsideFoldersAtCopyNames(result.Backups, result.IsSuccess());
        if (!result.IsSuccess()) {
            _analytic->SendReadFailure(result);
            if (result.FailureReason() != ReadFailureReason::FileNotFound &&
                result.FailureReason() != ReadFailureReason::OperationCanceled) {
                // The newest copy is damaged: the one before answers, if any,
                // and the player hears of it once (the damage is set aside;
                // with no copy to answer it stays, and is told only once).
                const std::string newest = result.Backups.Count() > 0 ? result.Backups.GetLatest() : "";
                result = ReadFromBackups(result);
                const bool kept =
                    !result.IsSuccess() && !newest.empty() && std::filesystem::is_regular_file(newest);
                damaged = damaged || !kept || _dataRemover.IsNewDamage(newest, fullPath);
            }
        }
        if (damaged) {
            DataManagement::SaveNotices::FileDamaged(fullPath);
        }
    });
    return result;
}

bool IO::SetAsideFoldersAtCopyNames(const Backups& backups, bool answered) const {
    const std::vector<std::string>& folders = backups.FoldersAtCopyNames();
    const std::string& fullPath = backups.FullPath();
    for (const std::string& folder : folders) {
        // Reported as a copy that does not read, and set aside like one, so
        // that the next start finds nothing left to tell.
        const ReadResult failed = ReadResult::FromFailure(
            ReadFailureReason::Undefined, backups,
            std::make_exception_ptr(DataManagement::IOException("'" + folder + "' is not a regular file")));
        _analytic->SendReadFailure(failed);
        if (answered) {
            _analytic->SendBackupSuccessfullyRestored(failed, fullPath);
        }
        _dataRemover.SetAsideFolder(folder, fullPath);
    }
    return !folders.empty();
}

ReadResult IO::ReadFromBackups(const ReadResult& readResult) const {
    // The caller holds the path's turn in the queue, so nothing is waited for here.
    Backups backups = readResult.Backups;
    const std::string fullPath = backups.FullPath();
    ReadResult last = readResult;
    // The newest copy, which ReadSync tried.
    std::vector<std::string> failed;
    if (backups.Count() > 0) {
        failed.push_back(backups.GetLatest());
    }
    for (std::vector<std::string> unchecked = backups.GetUncheckedBackupsToRead(); !unchecked.empty();
         unchecked = backups.GetUncheckedBackupsToRead()) {
        const std::string& copy = unchecked.front();
        backups.AddChecked(copy);
        ReadResult read = DataReader::Read(copy, backups, GetRestoredBackups(), _maxCopyBytes);
        if (read.IsSuccess()) {
            _analytic->SendBackupSuccessfullyRestored(readResult, fullPath);
            SetAsideAll(_dataRemover, failed, fullPath);
            return read;
        }
        failed.push_back(copy);
        _analytic->SendBackupRestoreFailure(read, fullPath);
        last = std::move(read);
    }
    _analytic->SendAllBackupsRestoreFailure(fullPath);
    return last;
}

WriteResult IO::Write(const std::string& fullPath, std::span<const std::uint8_t> bytes) {
    const std::optional<PathData> pathData = PathProcessor::TryCreatePathData(fullPath);
    WriteResult result;
    if (!pathData) {
        result = WriteResult::FromFailure(WriteFailureReason::IncorrectPath, fullPath);
    } else {
        _processingFiles->RunInQueueSync(fullPath,
                                         [&] { result = _dataWriter->Write(*pathData, bytes, {}); });
    }
    if (!result.IsSuccess()) {
        ReportWriteFailure(*_analytic, result, fullPath, static_cast<std::int64_t>(bytes.size()));
    }
    return result;
}

Core::Tasks::Task<WriteResult> IO::WriteAsync(const std::string& fullPath, std::vector<std::uint8_t> bytes,
                                              Core::Tasks::CancellationToken token) {
    const std::optional<PathData> pathData = PathProcessor::TryCreatePathData(fullPath);
    if (!pathData) {
        WriteResult failed = WriteResult::FromFailure(WriteFailureReason::IncorrectPath, fullPath);
        ReportWriteFailure(*_analytic, failed, fullPath, static_cast<std::int64_t>(bytes.size()));
        return Core::Tasks::Task<WriteResult>::FromResult(std::move(failed));
    }
    Core::Tasks::TaskCompletionSource<WriteResult> completion;
    const auto size = static_cast<std::int64_t>(bytes.size());
    try {
        _processingFiles->RunInQueueAsync(fullPath, [writer = _dataWriter, analytic = _analytic, post = _post,
                                                     pathData = *pathData, bytes = std::move(bytes),
                                                     token = std::move(token), completion]() mutable {
            std::optional<WriteResult> result;
            std::exception_ptr error;
            try {
                result = writer->Write(pathData, bytes, token);
                if (!result->IsSuccess()) {
                    ReportWriteFailure(*analytic, *result, pathData.FullPath,
                                       static_cast<std::int64_t>(bytes.size()));
                }
            } catch (...) {
                error = std::current_exception();
            }
            // Queued before the path is released, so whoever waits for the
            // path finds the completion already on its way to the main thread.
            try {
                post([completion, result = std::move(result), error]() mutable {
                    if (error) {
                        completion.TrySetException(error);
                    } else {
                        completion.TrySetResult(std::move(*result));
                    }
                });
            } catch (...) {
                // Awaiting coroutines still resume on the main thread: the
                // task's continuations go through the dispatcher themselves.
                WriteResult failed = WriteResult::FromFailure(WriteFailureReason::Undefined,
                                                              pathData.FullPath, std::current_exception());
                ReportWriteFailure(*analytic, failed, pathData.FullPath,
                                   static_cast<std::int64_t>(bytes.size()));
                completion.TrySetResult(std::move(failed));
            }
        });
    } catch (...) {
        WriteResult failed =
            WriteResult::FromFailure(WriteFailureReason::Undefined, fullPath, std::current_exception());
        ReportWriteFailure(*_analytic, failed, fullPath, size);
        return Core::Tasks::Task<WriteResult>::FromResult(std::move(failed));
    }
    return completion.GetTask();
}

std::vector<WriteResult> IO::WriteEach(std::vector<PathBytes> writes) {
    std::vector<WriteResult> results(writes.size());
    // A few lanes, not a thread per file: writers creating files in one
    // folder at once mostly spin on the folder's lock. A path keeps to one
    // lane, so its writes land in the order given. A lane waits for the
    // path's queued work on its worker, and one worker is always left for
    // that work, so nothing waits on a lane.
    const std::size_t lanes = std::min<std::size_t>(std::max(2u, std::thread::hardware_concurrency()) - 1, 4);
    std::vector<std::vector<std::size_t>> lane(lanes);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        lane[std::hash<std::string>{}(writes[i].FullPath) % lanes].push_back(i);
    }
    struct Pending {
        std::mutex Mutex;
        std::condition_variable Done;
        std::size_t Left = 0;
    };
    const auto pending = std::make_shared<Pending>();
    const auto writeOne = [this, &writes, &results](std::size_t i) {
        const std::optional<PathData> pathData = PathProcessor::TryCreatePathData(writes[i].FullPath);
        if (!pathData) {
            results[i] = WriteResult::FromFailure(WriteFailureReason::IncorrectPath, writes[i].FullPath);
            return;
        }
        try {
            _processingFiles->RunInQueueSync(
                writes[i].FullPath, [&] { results[i] = _dataWriter->Write(*pathData, writes[i].Bytes, {}); });
        } catch (...) {
            results[i] = WriteResult::FromFailure(WriteFailureReason::Undefined, writes[i].FullPath,
                                                  std::current_exception());
        }
    };
    for (std::vector<std::size_t>& indices : lane) {
        if (indices.empty()) {
            continue;
        }
        {
            const std::lock_guard lock(pending->Mutex);
            ++pending->Left;
        }
        const auto run = [pending, writeOne, indices = std::move(indices)] {
            for (const std::size_t i : indices) {
                writeOne(i);
            }
            const std::lock_guard lock(pending->Mutex);
            if (--pending->Left == 0) {
                pending->Done.notify_all();
            }
        };
        try {
            (void)Core::Tasks::RunOnWorker(run);
        } catch (...) {
            // No worker to take it: the lane runs here.
            run();
        }
    }
    {
        std::unique_lock lock(pending->Mutex);
        pending->Done.wait(lock, [&] { return pending->Left == 0; });
    }
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (!results[i].IsSuccess()) {
            ReportWriteFailure(*_analytic, results[i], writes[i].FullPath,
                               static_cast<std::int64_t>(writes[i].Bytes.size()));
        }
    }
    return results;
}

bool IO::IsExists(const std::string& fullPath) {
    const std::optional<PathData> pathData = PathProcessor::TryCreatePathData(fullPath);
    if (!pathData) {
        return false;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(pathData->PathToDirectory, error)) {
        return false;
    }
    bool exists = false;
    _processingFiles->RunInQueueSync(fullPath, [&] {
        try {
            const Backups backups(*pathData, _saveFilesCount, _dataRemover, _analytic.get());
            exists = !backups.IsEmpty();
            // A folder where the only copy goes is the record's damage: a
            // reader asks this first and reads nothing when it is false.
            if (!exists && SetAsideFoldersAtCopyNames(backups, false)) {
                DataManagement::SaveNotices::FileDamaged(fullPath);
            }
        } catch (const std::exception&) {
            exists = false;
        }
    });
    return exists;
}

void IO::DeleteFileWithBackups(const std::string& fullPath) {
    DeleteInQueue(fullPath, true);
}

void IO::RemoveStaleTemporaryFiles(const std::string& fullPath) {
    DeleteInQueue(fullPath, false);
}

void IO::DeleteInQueue(const std::string& fullPath, bool copiesToo) {
    const std::optional<PathData> pathData = PathProcessor::TryCreatePathData(fullPath);
    if (!pathData) {
        return;
    }
    _processingFiles->RunInQueueSync(fullPath, [&] {
        try {
            if (copiesToo) {
                _dataRemover.DeleteFiles(Backups::FindBackups(*pathData));
            }
            // Unlinking removes a planted link itself, never its target.
            _dataRemover.DeleteFiles(Backups::FindTempFiles(*pathData));
        } catch (const std::exception& error) {
            _analytic->SendDeleteFailure(error.what(), fullPath);
        }
    });
}

bool IO::IsNewDamage(const std::string& fullPath, const std::string& copy) {
    bool isNew = true;
    _processingFiles->RunInQueueSync(fullPath, [&] { isNew = _dataRemover.IsNewDamage(copy, fullPath); });
    return isNew;
}

void IO::SetAsideCopy(const std::string& fullPath, const std::string& copy) {
    if (copy.empty()) {
        return;
    }
    _processingFiles->RunInQueueSync(fullPath, [&] { _dataRemover.SetAside(copy, fullPath); });
}

void IO::WaitQueueSync(const std::string& fullPath) {
    _processingFiles->WaitQueueSync(fullPath);
}

int IO::PendingOperations(const std::string& fullPath) const {
    return _processingFiles->PendingOperations(fullPath);
}

} // namespace Corvane::LocalDataStorage
