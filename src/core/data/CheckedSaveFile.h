#pragma once

#include "core/data/AtomicFile.h"
#include "core/data/RegularFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A saved file that lives outside the game's save stack (an event module's
// progress, the daily challenge's month records) kept as the game keeps its
// own: its checksum list beside it (ChecksumList.h), a backup holding the
// version before the last save with a list of its own, and readable by its
// owner only (0600) whatever the umask. A file saved before lists and
// backups were kept reads as it is and gets both at its next save.
namespace Corvane::DataManagement::CheckedSaveFile {

// ".backup" before the file name's last dot ("ModuleData" gives
// "ModuleData.backup", "data.bin" gives "data.backup.bin"), beside it.
std::filesystem::path BackupPathOf(const std::filesystem::path& file);

// Keeps the content now at `file` as its backup when it checks (a hard link:
// no second copy is written; a copy where the file system has no links),
// then replaces `file` and its list through AtomicFile with `options`, whose
// mode is always 0600. A kill at any moment leaves a file and a backup that
// check. The folder must exist. Throws IOException: when `file` could not be
// written it holds its old content; when only the backup failed the new
// content is in place (it is the player's latest) and the old backup stays.
void Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
           AtomicFile::WriteOptions options = {});

// What was wrong with a file that did not answer.
enum class Damage {
    None,
    Missing,        // nothing at the path (only with a backup that answered)
    NotRegularFile, // a folder, FIFO, device or link in the file's place
    NotPermitted,   // there, but not ours to read: left as it is
    Unreadable,     // any other error of the system, or too large
    Empty,
    ChecksumMismatch, // off its list, or its list is empty or unusable
    Rejected,         // the caller's decoder refused it
};

struct ReadResult {
    // What answered: the file's content, or its backup's; none when neither
    // did (or the file is simply missing).
    std::optional<std::vector<std::uint8_t>> Bytes;
    Damage FileDamage = Damage::None;
    // The system's or the check's words for FileDamage; empty for Rejected
    // (the decoder knows why).
    std::string Message;
    bool FromBackup = false;
};

struct ReadOptions {
    std::size_t MaxBytes = RegularFile::Limits::SavedFile;
    // False for a reader that only looks (a tool): nothing is moved.
    bool SetAside = true;
};

// Reads `file`, checked against its list and by `accepts` (the caller's
// decoder, which keeps what it decoded and answers whether it could). A file
// that fails (anything but a regular file, unreadable, empty, off its list
// or refused) is set aside as "<file>.corrupt", replacing an older one, and
// its backup, checked the same way, answers in its place; so does the
// backup of a file that went missing. Each of those is told once per run
// through SaveNotices::FileDamaged. A file the process may not read is left
// as it is and not told (start-up refuses such a folder). Never throws for
// file errors.
ReadResult Read(const std::filesystem::path& file,
                const std::function<bool(std::span<const std::uint8_t>)>& accepts,
                const ReadOptions& options = {});

// Removes the file, its backup and both lists; a missing one counts as
// removed. Throws IOException.
void Remove(const std::filesystem::path& file);

} // namespace Corvane::DataManagement::CheckedSaveFile
