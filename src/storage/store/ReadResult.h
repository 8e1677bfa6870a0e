#pragma once

#include "base/Result.h"
#include "storage/store/Backups.h"
#include "storage/store/FailureReasons.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::LocalDataStorage {

class ReadResult;

// Reads of older copies, produced one at a time as the caller walks on (each
// step reads a file and may report). Used when the newest copy read but did
// not decode.
class ReadResultSequence {
public:
    virtual ~ReadResultSequence() = default;
    // The next older copy that read; none when no copy is left.
    virtual std::optional<ReadResult> Next() = 0;
};

// The outcome of reading one copy of a saved file: the content read, or why
// not; either way with the set of copies the read used. A default one is a
// failure of reason None.
class ReadResult : public Base::Result<std::vector<std::uint8_t>, ReadFailureReason> {
public:
    using Outcome = Base::Result<std::vector<std::uint8_t>, ReadFailureReason>;
    using RestoreFunction =
        std::function<std::unique_ptr<ReadResultSequence>(const LocalDataStorage::Backups&)>;

    ReadResult() : Outcome(Base::Fail(ReadFailureReason::None)) {}

    static ReadResult FromSuccess(std::vector<std::uint8_t> bytes, LocalDataStorage::Backups backups,
                                  RestoreFunction restore);
    static ReadResult FromFailure(ReadFailureReason reason, LocalDataStorage::Backups backups,
                                  std::exception_ptr exception = nullptr);

    bool IsSuccess() const { return HasValue(); }
    // The content read; empty on failure.
    const std::vector<std::uint8_t>& Bytes() const;
    ReadFailureReason FailureReason() const { return ReasonOr(ReadFailureReason::None); }
    std::exception_ptr Exception() const { return HasValue() ? nullptr : Error().exception; }

    // The older copies of a successful read (newest first, not yet tried);
    // empty for a failure.
    std::unique_ptr<ReadResultSequence> GetBackups() const;

    // Every member; the exception by identity.
    bool operator==(const ReadResult& other) const;

    // The set the read used, with the copies it has tried.
    LocalDataStorage::Backups Backups = Backups::CreateEmpty({});
    // The copy whose content this is; empty for a failure.
    std::string CopyPath;

private:
    explicit ReadResult(Outcome outcome) : Outcome(std::move(outcome)) {}

    RestoreFunction _restoreBackups;
};

} // namespace Corvane::LocalDataStorage
