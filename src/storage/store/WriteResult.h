#pragma once

#include <exception>
#include <string>

#include "storage/store/Backups.h"
#include "storage/store/FailureReasons.h"

namespace Corvane::LocalDataStorage {

// The outcome of writing a saved file. Backups is the set as it was before
// the write.
struct WriteResult {
    bool IsSuccess = false;
    WriteFailureReason FailureReason = WriteFailureReason::None;
    std::exception_ptr Exception;
    LocalDataStorage::Backups Backups = Backups::CreateEmpty({});

    static WriteResult FromSuccess(LocalDataStorage::Backups backups);
    static WriteResult FromFailure(WriteFailureReason reason, LocalDataStorage::Backups backups,
                                   std::exception_ptr exception = nullptr);
    // With the empty set of a path that failed the split.
    static WriteResult FromFailure(WriteFailureReason reason, const std::string& fullPath,
                                   std::exception_ptr exception = nullptr);

    bool operator==(const WriteResult&) const = default;
};

} // namespace Corvane::LocalDataStorage
