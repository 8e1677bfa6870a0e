#pragma once

#include "storage/store/DataRemover.h"
#include "storage/store/PathData.h"
#include "storage/store/ReadResult.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::LocalDataStorage {

class AnalyticEvents;

// Reads single copies of a saved file.
class DataReader {
public:
    // A copy larger than `maxCopyBytes` fails to read (Undefined).
    DataReader(int saveFilesCount, std::size_t maxCopyBytes, std::shared_ptr<AnalyticEvents> analytic,
               DataRemover remover);

    // Splits the path; a malformed one gives `failedResult` (IncorrectPath
    // with an empty set), already reported as "read_failure".
    std::optional<PathData> TryCreatePathData(const std::string& fullPath, ReadResult& failedResult) const;
    // Builds the path's set and reads its newest copy, marking it as tried:
    // FileNotFound without copies, FileIsEmpty for no bytes, Undefined with
    // the exception when reading (or listing) threw.
    ReadResult ReadSync(const PathData& pathData, const ReadResult::RestoreFunction& restore) const;
    // Reads the copy `backup` of the set `backups`: a regular file of at most
    // `maxBytes`, never through a link and never waiting on a FIFO; anything
    // else fails at once (Undefined, with the IOException).
    static ReadResult Read(const std::string& backup, const Backups& backups,
                           const ReadResult::RestoreFunction& restore, std::size_t maxBytes);
    std::size_t MaxCopyBytes() const { return _maxCopyBytes; }

private:
    int _saveFilesCount;
    std::size_t _maxCopyBytes;
    std::shared_ptr<AnalyticEvents> _analytic;
    DataRemover _remover;
};

} // namespace Corvane::LocalDataStorage
