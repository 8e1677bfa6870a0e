#pragma once

#include <sys/types.h>

#include <cstdint>
#include <span>
#include <string>

#include "core/tasks/CancellationToken.h"

namespace Corvane::LocalDataStorage {

// How the bytes of a new copy reach the disk. Runs on whichever thread does
// the write (the caller's for synchronous writes, a worker for queued ones).
class IFileWriter {
public:
    virtual ~IFileWriter() = default;

    // Creates or replaces `path` with `bytes`. The file's modification time
    // is made later than `notBeforeNs` (nanoseconds since the epoch), so the
    // newest copy of a record always has the latest time even when the clock
    // is coarse or went back. Throws std::system_error on an I/O failure and
    // OperationCanceledException when `token` is cancelled before the file is
    // in place; in both cases `path` is left as it was.
    virtual void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                               const Core::Tasks::CancellationToken& token, std::int64_t notBeforeNs) = 0;
};

// The crash-safe writer: the bytes go to a temporary file beside the target
// (a name no copy can have), which is flushed to the device, renamed over the
// target, and then the folder itself is flushed. A kill at any moment leaves
// either the old file or the whole new one; at worst a stale temporary file,
// which the next write of the same copy replaces.
class AtomicFileWriter : public IFileWriter {
public:
    void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                       const Core::Tasks::CancellationToken& token, std::int64_t notBeforeNs) override;

    // Flushes a folder's entries (a rename or a delete in it) to the device.
    // Throws std::system_error.
    static void SyncDirectory(const std::string& directory);

protected:
    // One write(2) of at most `size` bytes; returns what it wrote or -1 with
    // errno set. Tests override it to fail part-way.
    virtual ssize_t WriteSome(int fd, const std::uint8_t* data, std::size_t size);
};

} // namespace Corvane::LocalDataStorage
