/*
 * Reads the newest copy of a record and turns each outcome into a ReadResult. The path is split
 * first, then ReadSync lists the copies and hands the latest to Read, which loads and verifies it.
 * Only a bad path is reported from here; the other failures travel in the result, together with
 * the set of copies, so the caller can go on to older ones.
 */
#include "storage/store/DataReader.h"

#include "base/Result.h"
#include "core/data/ChecksumList.h"
#include "core/data/IOException.h"
#include "core/data/RegularFile.h"
#include "storage/store/AnalyticEvents.h"

namespace Corvane::LocalDataStorage {
DataReader::DataReader(int saveFilesCount, std::size_t maxCopyBytes, std::shared_ptr<AnalyticEvents> analytic,
                       DataRemover remover)
    : _saveFilesCount(saveFilesCount), _maxCopyBytes(maxCopyBytes), _analytic(std::move(analytic)),
      _remover(std::move(remover)) {}

// `failedResult` is written only when none is returned; on success it keeps its old value.
std::optional<PathData> DataReader::TryCreatePathData(const std::string& fullPath,
                                                      ReadResult& failedResult) const {
    std::optional<PathData> pathData = PathProcessor::TryCreatePathData(fullPath);
    if (!pathData) {
        failedResult =
            ReadResult::FromFailure(ReadFailureReason::IncorrectPath, Backups::CreateEmpty(fullPath));
        _analytic->SendReadFailure(failedResult);
    }
    return pathData;
}

ReadResult DataReader::ReadSync(const PathData& pathData, const ReadResult::RestoreFunction& restore) const {
    // Listing the folder can throw, and the capture turns that into a failed result carrying the
    // exception.
    auto backups = Base::Capture(ReadFailureReason::Undefined, [&] {
        return Backups(pathData, _saveFilesCount, _remover, _analytic.get());
    });
    if (!backups) {
        return ReadResult::FromFailure(ReadFailureReason::Undefined, Backups::CreateEmpty(pathData.FullPath),
                                       backups.Error().exception);
    }
    if (backups->IsEmpty()) {
        return ReadResult::FromFailure(ReadFailureReason::FileNotFound, std::move(*backups));
    }
    const std::string latest = backups->GetLatest();
    // Marked before the read, so that the set stored in the result already leaves this copy out of
    // GetUncheckedBackupsToRead, even when the read fails.
    backups->AddChecked(latest);
    return Read(latest, *backups, restore, _maxCopyBytes);
}

ReadResult DataReader::Read(const std::string& backup, const Backups& backups,
                            const ReadResult::RestoreFunction& restore, std::size_t maxBytes) {
    auto bytes = Base::Capture(ReadFailureReason::Undefined,
                               [&] { return DataManagement::RegularFile::ReadAll(backup, maxBytes); });
    if (!bytes) {
        return ReadResult::FromFailure(ReadFailureReason::Undefined, backups, bytes.Error().exception);
    }
    // Tested before the checksum, so a zero-length copy is told as FileIsEmpty and not as a
    // mismatch.
    if (bytes->empty()) {
        return ReadResult::FromFailure(ReadFailureReason::FileIsEmpty, backups);
    }
    // A flipped bit that still decodes would otherwise be played; the older
    // copies answer instead.
    if (!DataManagement::ChecksumList::Matches(backup, *bytes)) {
        return ReadResult::FromFailure(ReadFailureReason::Undefined, backups,
                                       std::make_exception_ptr(DataManagement::IOException(
                                           "The file '" + backup + "' does not match its checksum.")));
    }
    ReadResult read = ReadResult::FromSuccess(std::move(*bytes), backups, restore);
    // Set on success only; it tells which copy the bytes came from.
    read.CopyPath = backup;
    return read;
}

} // namespace Corvane::LocalDataStorage
