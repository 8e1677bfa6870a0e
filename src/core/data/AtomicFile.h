#pragma once

#include "core/tasks/CancellationToken.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

// Whole-file replacement that survives a crash at any moment: every file the
// program saves is written through here.
namespace Corvane::DataManagement::AtomicFile {

struct WriteOptions {
    // Looked at before the write, between chunks and before the rename: once
    // cancellation is requested, OperationCanceledException is thrown and the
    // target stays as it was.
    Core::Tasks::CancellationToken Cancellation;
    // The new file's modification time is made later than this (nanoseconds
    // since the epoch), so the newest of several copies always has the latest
    // time even when the clock is coarse or went back.
    std::optional<std::int64_t> NotBeforeNs;
    // The mode of the new file, less the process's umask (the temporary file
    // would otherwise keep its owner-only mode).
    unsigned NewFileMode = 0666;
    // NewFileMode as it is, whatever the umask: for files that must never
    // be opened to others by a lax umask (a player's saved game).
    bool ExactMode = false;
    // The caller writes another file into the same folder right after and
    // that write's folder flush carries this rename too: one flush fewer.
    bool FolderFlushedByNextWrite = false;
    // For tests: asked before each write(2) with its number from 0; a nonzero
    // answer fails that call with the answer as errno.
    std::function<int(int call)> Fault;
    // A file in the same folder that the caller deletes once this write is
    // done (the oldest copy of a rotation): it is moved to the temporary name
    // and overwritten instead of a new file being made, which spares the file
    // system an inode and a delete. Its content is gone from the moment the
    // write starts, whether the write succeeds or not. A new file is made
    // instead when it is missing, in another folder, not a regular file with
    // a single link, or cannot be moved.
    std::optional<std::filesystem::path> Recycle;
};

// Writes `bytes` to a fresh temporary file beside `path` (created
// exclusively under an unpredictable name, so a link planted in the folder is
// never written through) in chunks, flushes it to
// the disk, renames it over `path` and flushes the folder, so that after a
// kill or power loss at any point the file holds either its old or its new
// content, never a mix. The folder must exist; only a regular file (or a
// link) at `path` is replaced: a folder, FIFO or device there is refused.
// Throws IOException on any
// failure, leaving the old file (or its absence) untouched and no temporary
// file behind.
void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                   const WriteOptions& options = {});

// What a streamed write hands its producer: the temporary file, written in
// order, with room to fill in a table once the data after it is known.
class Output {
public:
    virtual ~Output() = default;
    // Appends at the end (WriteOptions::Fault and cancellation apply).
    virtual void Append(std::span<const std::uint8_t> bytes) = 0;
    // Replaces bytes already appended, starting `offset` bytes in; a range
    // past the end is a programmer error (ArgumentOutOfRangeException).
    virtual void Overwrite(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
    virtual std::uint64_t Size() const = 0;
};

// WriteAllBytes for content too large to hold: `produce` writes the new
// content into the temporary file, and only when it returns is the file
// flushed and renamed over `path`, with the same guarantees. An exception
// from `produce` leaves the target untouched and propagates.
void Write(const std::filesystem::path& path, const std::function<void(Output&)>& produce,
           const WriteOptions& options = {});

// Flushes a folder's entries (a rename or a delete in it) to the device.
// Throws IOException.
void SyncFolder(const std::filesystem::path& folder);

// The temporary files of WriteAllBytes are hidden files named after their
// target with this infix (".name.tmp-XXXXXX"); a crash can leave one behind.
inline constexpr const char* TemporaryInfix = ".tmp-";

// The name of a file in a folder is that of a temporary file WriteAllBytes
// makes for a target named `targetName`.
bool IsTemporaryName(std::string_view name, std::string_view targetName);

// Deletes the temporary files of WriteAllBytes in `folder` and below (links
// are removed, never followed) and returns how many went. For a start-up,
// before any write in the folder can be under way; errors are skipped.
int RemoveTemporaryFiles(const std::filesystem::path& folder);

// The process's file-creation mask, read once without changing it.
unsigned ProcessUmask();

} // namespace Corvane::DataManagement::AtomicFile
