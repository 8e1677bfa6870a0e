#pragma once

#include "base/Result.h"
#include "core/data/AtomicFile.h"
#include "core/data/CheckedSaveFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The framework's file operations under its two roots: the downloadable
// root (the live-ops resources folder joined with "com.corvane.events.core")
// and the syncable root (the live-ops save folder joined with the same
// name); the forms with a sub-module folder put the caller's folder in place
// of that name. Nothing here throws or reports: callers decide what to
// report. Every relative path stays inside its root: an absolute path or a
// ".." step is refused with "Path leaves the module folder". Main thread.
namespace Corvane::Tallyrun::Events::Core::PathFilesUtils {

enum class PathFailureReason {
    InvalidArgument, // an empty folder or path, or one leaving its root
    NotFound,
    IoError, // the platform's error message
};
template <typename T> using PathResult = Base::Result<T, PathFailureReason>;
using Bytes = std::vector<std::uint8_t>;

inline constexpr std::string_view ModuleDirectory = "com.corvane.events.core";

// The sub-module forms give an empty path for a folder name that would
// leave the live-ops folder.
std::filesystem::path GetRootDirectoryDownloadable();
std::filesystem::path GetRootDirectoryDownloadable(std::string_view submodulePath);
std::filesystem::path GetRootDirectorySyncable();
std::filesystem::path GetRootDirectorySyncable(std::string_view submodulePath);

// False for an empty path or one leaving the root.
bool IsFileExistsDownloadable(std::string_view filePath);
bool IsFileExistsDownloadable(std::string_view submodulePath, std::string_view filePath);
bool IsFileExistsSyncable(std::string_view filePath);
bool IsFileExistsSyncable(std::string_view submodulePath, std::string_view filePath);

// The whole file; "Submodule path is null", "File path is null" or "File
// not exists".
PathResult<Bytes> TryGetFileBytesDownloadable(std::string_view filePath);
PathResult<Bytes> TryGetFileBytesDownloadable(std::string_view submodulePath, std::string_view filePath);
PathResult<Bytes> TryGetFileBytesSyncable(std::string_view filePath);
PathResult<Bytes> TryGetFileBytesSyncable(std::string_view submodulePath, std::string_view filePath);

// The module's saved file, checked and backed up (CheckedSaveFile::Read):
// a damaged one is set aside and its backup answers. Fails only for a path
// that is empty or leaves the root.
PathResult<DataManagement::CheckedSaveFile::ReadResult>
TryReadCheckedSyncable(std::string_view submodulePath, std::string_view filePath,
                       const std::function<bool(std::span<const std::uint8_t>)>& accepts);

// Makes the file's folder and replaces the file crash-safely: a kill leaves
// the old or the new file. A syncable file is the player's progress and is
// written through CheckedSaveFile (its list, its backup, mode 0600); its
// failure is also told through SaveNotices. `options` carries AtomicFile's
// fault hook.
PathResult<void> TrySaveFileDownloadable(std::string_view filePath, std::span<const std::uint8_t> bytes,
                                         const DataManagement::AtomicFile::WriteOptions& options = {});
PathResult<void> TrySaveFileDownloadable(std::string_view submodulePath, std::string_view filePath,
                                         std::span<const std::uint8_t> bytes);
PathResult<void> TrySaveFileSyncable(std::string_view filePath, std::span<const std::uint8_t> bytes);
PathResult<void> TrySaveFileSyncable(std::string_view submodulePath, std::string_view filePath,
                                     std::span<const std::uint8_t> bytes);

// The framework's own records in the downloadable root ("master_config",
// "packages"), which hold the running events: each save writes the same
// bytes twice, the file and "<file>.good", each with its checksum list, so
// damage to one copy never falls back to an older config that may lack the
// running event. A plain TrySaveFileDownloadable of the file (a tool's)
// drops the file's list, so its bytes read as they are.
PathResult<void> TrySaveMirroredDownloadable(std::string_view filePath, std::span<const std::uint8_t> bytes);

struct MirroredRead {
    // The file's bytes, or the good copy's; none when the file is missing,
    // or damaged with no good copy left.
    std::optional<Bytes> Content;
    // What was wrong with the file (None when it answered or is missing),
    // and the system's or the check's words for it.
    DataManagement::CheckedSaveFile::Damage FileDamage = DataManagement::CheckedSaveFile::Damage::None;
    std::string Message;
    bool FromGoodCopy = false;
};
// Reads the file, checked against its list and by `accepts` (the caller's
// decoder and rules). A damaged file is set aside as "<file>.corrupt" and the
// good copy, checked the same way, answers and is written back in its place.
// A missing file answers none: removing it removes the records. Fails only
// for a path that is empty or leaves the root.
PathResult<MirroredRead>
TryReadMirroredDownloadable(std::string_view filePath,
                            const std::function<bool(std::span<const std::uint8_t>)>& accepts);

// A missing file counts as removed; a syncable file goes with its backup
// and lists.
PathResult<void> TryRemoveFileDownloadable(std::string_view filePath);
PathResult<void> TryRemoveFileDownloadable(std::string_view submodulePath, std::string_view filePath);
PathResult<void> TryRemoveFileSyncable(std::string_view filePath);
PathResult<void> TryRemoveFileSyncable(std::string_view submodulePath, std::string_view filePath);

// Moves a file within the downloadable root, replacing the target; a
// missing source fails with "from file not exists. path: '<full path>'".
PathResult<void> TryMoveDownloadable(std::string_view subPathFrom, std::string_view subPathTo);

// Removes a folder under the downloadable root with all it holds (the root
// itself for an empty path); a missing folder counts as removed.
PathResult<void> TryRemoveDirectoryDownloadable(std::string_view path);

// Makes the folder that holds `fullPath` with its parents; "Directory is
// null or empty" when `fullPath` names no folder.
PathResult<void> CreateDirectory(const std::filesystem::path& fullPath);

} // namespace Corvane::Tallyrun::Events::Core::PathFilesUtils
