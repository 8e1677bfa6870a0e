/*
 * Runs one write as a fixed sequence: make the folder, list the copies, write the new one, and
 * only then delete the oldest. When the file writer throws, the partial copy is dropped first and
 * the failure is then sorted into a reason. Nothing is locked here, so writes to one path must be
 * run one at a time, as IO does through its queue.
 */
#include "storage/store/DataWriter.h"

#include "base/Result.h"
#include "core/tasks/TaskExceptions.h"
#include "storage/store/AnalyticEvents.h"
#include "storage/store/Disk.h"
#include "storage/store/FileWriter.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace Corvane::LocalDataStorage {

DataWriter::DataWriter(InitializationData data)
    : _saveFilesCount(data.SaveFilesCount), _analytic(data.Analytic), _dataRemover(data.Analytic),
      _disk(std::move(data.Disk)), _fileWriter(std::move(data.FileWriter)),
      _outOfDiskSpace(std::move(data.OutOfDiskSpace)) {
    // Only the file writer has a default; `_disk` must be given, as a failed write asks it for
    // free space.
    if (!_fileWriter) {
        _fileWriter = std::make_shared<AtomicFileWriter>();
    }
}

WriteResult DataWriter::Write(const PathData& pathData, std::span<const std::uint8_t> bytes,
                              const Core::Tasks::CancellationToken& token) const {
    auto backups = Base::Capture(WriteFailureReason::Undefined, [&] {
        std::filesystem::create_directories(pathData.PathToDirectory);
        return Backups(pathData, _saveFilesCount, _dataRemover, _analytic.get());
    });
    if (!backups) {
        return WriteResult::FromFailure(WriteFailureReason::Undefined, pathData.FullPath,
                                        backups.Error().exception);
    }
    // Checked after the set is built so that the result can carry it; an empty write therefore
    // still makes the folder and trims surplus copies.
    if (bytes.empty()) {
        return WriteResult::FromFailure(WriteFailureReason::DataIsEmpty, std::move(*backups));
    }
    const std::string writePath = backups->GetWritePath();
    const std::vector<std::string> before = backups->Paths();
    // The next index is never one in use; should that ever change, a failed
    // write still must not delete a good copy.
    const bool replacesCopy = std::find(before.begin(), before.end(), writePath) != before.end();
    const auto dropPartialCopy = [&] {
        if (!replacesCopy) {
            _dataRemover.DeleteFile(writePath);
        }
    };
    try {
        // The latest copy's time lets the writer date the new one after it; the last argument is
        // the copy this write pushes out, which the writer may reuse.
        _fileWriter->WriteAllBytes(writePath, bytes, token, backups->LatestWriteTimeNs(),
                                   backups->EarliestDroppedByWrite());
    } catch (const Core::Tasks::OperationCanceledException&) {
        dropPartialCopy();
        return WriteResult::FromFailure(WriteFailureReason::OperationCanceled, std::move(*backups));
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        dropPartialCopy();
        // Asked after the partial copy is dropped, so the space it held can count as free. With
        // 5000 bytes to write, 4096 free means OutOfDiskSpace, while 8192 free or an unknown
        // figure gives Undefined with the exception.
        const std::optional<std::int64_t> available = _disk->GetAvailableBytes(pathData.PathToDirectory);
        if (available && *available < static_cast<std::int64_t>(bytes.size())) {
            // Listed afresh because the writer may already have used up the oldest copy; if that
            // fails, the earlier set serves.
            auto rebuilt = Base::Capture(WriteFailureReason::Undefined, [&] {
                return Backups(pathData, _saveFilesCount, _dataRemover, _analytic.get());
            });
            if (_outOfDiskSpace) {
                _outOfDiskSpace();
            }
            return WriteResult::FromFailure(WriteFailureReason::OutOfDiskSpace,
                                            rebuilt ? std::move(*rebuilt) : std::move(*backups));
        }
        return WriteResult::FromFailure(WriteFailureReason::Undefined, std::move(*backups), error);
    }
    backups->DeleteEarliestAfterWrite(
        [&](const std::string& earliest) { _dataRemover.DeleteFile(earliest); });
    return WriteResult::FromSuccess(std::move(*backups));
}

} // namespace Corvane::LocalDataStorage
