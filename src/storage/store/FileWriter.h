#pragma once

#include "core/tasks/CancellationToken.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace Corvane::LocalDataStorage {

// How the bytes of a new copy reach the disk. Runs on whichever thread does
// the write (the caller's for synchronous writes, a worker for queued ones).
class IFileWriter {
public:
    virtual ~IFileWriter() = default;

    // Creates or replaces `path` with `bytes`. The file's modification time
    // is made later than `notBeforeNs` (nanoseconds since the epoch), so the
    // newest copy of a record always has the latest time even when the clock
    // is coarse or went back. Throws DataManagement::IOException on an I/O
    // failure and OperationCanceledException when `token` is cancelled before
    // the file is in place; in both cases `path` is left as it was.
    // `recycle`, when given, is the copy the caller deletes after this write:
    // a writer may overwrite it in place of making a new file, so it may be
    // gone even when the write fails.
    virtual void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                               const Core::Tasks::CancellationToken& token, std::int64_t notBeforeNs,
                               const std::optional<std::string>& recycle) = 0;
};

// The crash-safe writer: the core's AtomicFile, with the copy's temporary
// file at a name no copy can have, so a stale one left by a kill is replaced
// by the next write of the same copy.
class AtomicFileWriter : public IFileWriter {
public:
    AtomicFileWriter() = default;
    // For tests: `fault` is asked before each write(2) with its number from
    // 0 and fails it with the errno it returns (0 lets it through).
    explicit AtomicFileWriter(std::function<int(int call)> fault) : _fault(std::move(fault)) {}

    void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                       const Core::Tasks::CancellationToken& token, std::int64_t notBeforeNs,
                       const std::optional<std::string>& recycle) override;

private:
    std::function<int(int)> _fault;
};

} // namespace Corvane::LocalDataStorage
