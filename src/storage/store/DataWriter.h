#pragma once

#include "core/tasks/CancellationToken.h"
#include "storage/store/DataRemover.h"
#include "storage/store/PathData.h"
#include "storage/store/WriteResult.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace Corvane::LocalDataStorage {

class AnalyticEvents;
class Disk;
class IFileWriter;

// Writes a new version of a saved file as its next copy and then drops the
// oldest copy; the newest good copy is never written over.
class DataWriter {
public:
    struct InitializationData {
        int SaveFilesCount = 3;
        std::shared_ptr<AnalyticEvents> Analytic;
        std::shared_ptr<const LocalDataStorage::Disk> Disk;
        std::shared_ptr<IFileWriter> FileWriter;
        // Run when a write fails for want of space.
        std::function<void()> OutOfDiskSpace;
    };

    explicit DataWriter(InitializationData data);

    // One whole write on the calling thread. Failures come back as results
    // (not reported here): DataIsEmpty for no bytes, OperationCanceled when
    // `token` is cancelled before the copy is in place, OutOfDiskSpace when
    // the write threw and less room is left than the data needs, Undefined
    // with the exception otherwise (also for a folder that cannot be made or
    // listed). On failure the copies are as before, less the surplus that
    // building the set trims, and no partial copy is left.
    WriteResult Write(const PathData& pathData, std::span<const std::uint8_t> bytes,
                      const Core::Tasks::CancellationToken& token) const;

private:
    int _saveFilesCount;
    std::shared_ptr<AnalyticEvents> _analytic;
    DataRemover _dataRemover;
    std::shared_ptr<const LocalDataStorage::Disk> _disk;
    std::shared_ptr<IFileWriter> _fileWriter;
    std::function<void()> _outOfDiskSpace;
};

} // namespace Corvane::LocalDataStorage
