#pragma once

#include "base/Result.h"
#include "storage/store/Backups.h"
#include "storage/store/FailureReasons.h"

#include <exception>
#include <string>

namespace Corvane::LocalDataStorage {

// The outcome of writing a saved file: success, or why not; either way with
// the set of copies as it was before the write. A default one is a failure
// of reason None.
class WriteResult : public Base::Result<void, WriteFailureReason> {
public:
    using Outcome = Base::Result<void, WriteFailureReason>;

    WriteResult() : Outcome(Base::Fail(WriteFailureReason::None)) {}

    static WriteResult FromSuccess(LocalDataStorage::Backups backups);
    static WriteResult FromFailure(WriteFailureReason reason, LocalDataStorage::Backups backups,
                                   std::exception_ptr exception = nullptr);
    // With the empty set of a path that failed the split.
    static WriteResult FromFailure(WriteFailureReason reason, const std::string& fullPath,
                                   std::exception_ptr exception = nullptr);

    bool IsSuccess() const { return HasValue(); }
    WriteFailureReason FailureReason() const { return ReasonOr(WriteFailureReason::None); }
    std::exception_ptr Exception() const { return HasValue() ? nullptr : Error().exception; }

    // Every member; the exception by identity.
    bool operator==(const WriteResult& other) const {
        return IsSuccess() == other.IsSuccess() && FailureReason() == other.FailureReason() &&
               Exception() == other.Exception() && Backups == other.Backups;
    }

    LocalDataStorage::Backups Backups = Backups::CreateEmpty({});

private:
    explicit WriteResult(Outcome outcome) : Outcome(std::move(outcome)) {}
};

} // namespace Corvane::LocalDataStorage
