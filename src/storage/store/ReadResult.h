#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "storage/store/Backups.h"
#include "storage/store/FailureReasons.h"

namespace Corvane::LocalDataStorage {

struct ReadResult;

// Reads of older copies, produced one at a time as the caller walks on (each
// step reads a file and may report). Used when the newest copy read but did
// not decode.
class ReadResultSequence {
public:
    virtual ~ReadResultSequence() = default;
    // The next older copy that read; none when no copy is left.
    virtual std::optional<ReadResult> Next() = 0;
};

// The outcome of reading one copy of a saved file.
struct ReadResult {
    using RestoreFunction = std::function<std::unique_ptr<ReadResultSequence>(const Backups&)>;

    bool IsSuccess = false;
    // The content read; empty on failure.
    std::vector<std::uint8_t> Bytes;
    ReadFailureReason FailureReason = ReadFailureReason::None;
    std::exception_ptr Exception;
    // The set the read used, with the copies it has tried.
    LocalDataStorage::Backups Backups = Backups::CreateEmpty({});

    static ReadResult FromSuccess(std::vector<std::uint8_t> bytes, LocalDataStorage::Backups backups,
                                  RestoreFunction restore);
    static ReadResult FromFailure(ReadFailureReason reason, LocalDataStorage::Backups backups,
                                  std::exception_ptr exception = nullptr);

    // The older copies of a successful read (newest first, not yet tried);
    // empty for a failure.
    std::unique_ptr<ReadResultSequence> GetBackups() const;

    // Every member; the exception by identity.
    bool operator==(const ReadResult& other) const;

private:
    RestoreFunction _restoreBackups;
};

} // namespace Corvane::LocalDataStorage
