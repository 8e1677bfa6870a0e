/*
 * Gives file access by relative name under two roots, downloadable and syncable, and hands
 * failures back as results with a reason. The public calls are thin: they pick a root and a
 * submodule and pass on to shared helpers, which resolve the path and refuse one that leaves its
 * folder before touching the disk. Syncable writes and removals go through the checked save store,
 * while downloadable ones are owner-only writes that keep the file's checksum list in step.
 * Mirrored records add a second copy named ".good", which the mirrored read falls back to when the
 * first copy fails its checks.
 */
#include "events/framework/paths/PathFilesUtils.h"

#include "core/data/CheckedSaveFile.h"
#include "core/data/ChecksumList.h"
#include "core/data/ContainedPath.h"
#include "core/data/RegularFile.h"
#include "core/data/SaveNotices.h"
#include "core/utils/ApplicationUtils.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace Corvane::Tallyrun::Events::Core {

namespace fs = std::filesystem;
using PathFilesUtils::PathFailureReason;
using PathFilesUtils::PathResult;

namespace {

// The failure carries no value type, so the same call can be returned from functions with
// different PathResult types.
Base::Failure<PathFailureReason> Fail(PathFailureReason reason, std::string message) {
    return Base::Fail(reason, std::move(message));
}

// The root decides more than the folder: Save and Remove take a different storage path for each.
enum class Root { Downloadable, Syncable };

fs::path RootFolder(Root root) {
    return root == Root::Downloadable ? fs::path(Utils::ApplicationUtils::OpsResources())
                                      : fs::path(Utils::ApplicationUtils::OpsSaveDirectory());
}

// The full path of `filePath` under the root's folder `submodule`, after the
// argument checks in their order.
PathResult<fs::path> Resolve(Root root, std::string_view submodule, std::string_view filePath) {
    if (submodule.empty()) {
        return Fail(PathFailureReason::InvalidArgument, "Submodule path is null");
    }
    if (filePath.empty()) {
        return Fail(PathFailureReason::InvalidArgument, "File path is null");
    }
    // Contained in two steps, first the submodule in the root and then the file in the submodule.
    // A file path such as "../other/x" is therefore refused even though it would still be inside
    // the root.
    const std::optional<fs::path> folder = DataManagement::ContainedPath(RootFolder(root), submodule);
    const std::optional<fs::path> full =
        folder ? DataManagement::ContainedPath(*folder, filePath) : std::nullopt;
    if (!full) {
        return Fail(PathFailureReason::InvalidArgument, "Path leaves the module folder");
    }
    return *full;
}

// A refused path answers false, just like a missing file, and so does a folder under that name.
// The error code overload keeps a failed lookup from throwing.
bool Exists(Root root, std::string_view submodule, std::string_view filePath) {
    const auto path = Resolve(root, submodule, filePath);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

// Returns the stored bytes without comparing a checksum; the mirrored and the checked syncable
// reads do their own checking.
PathResult<PathFilesUtils::Bytes> Read(Root root, std::string_view submodule, std::string_view filePath) {
    const auto path = Resolve(root, submodule, filePath);
    if (!path) {
        return path.Error();
    }
    // Bounded: a cached config or registry grown to gigabytes is refused as
    // damaged before it is held in memory, not read whole.
    namespace RegularFile = DataManagement::RegularFile;
    auto bytes = RegularFile::TryReadAll(*path, RegularFile::Limits::Package);
    if (bytes) {
        return std::move(*bytes);
    }
    // Something other than a regular file, such as a folder, counts as not there. The remaining
    // failures are IoError, so a caller can tell a file that is absent from one that is present
    // but cannot be read.
    switch (bytes.Error().reason) {
    case RegularFile::ReadFailure::Missing:
    case RegularFile::ReadFailure::NotRegularFile:
        return Fail(PathFailureReason::NotFound, "File not exists");
    default:
        return Fail(PathFailureReason::IoError,
                    "Can't read file '" + path->string() + "': " + bytes.Error().message);
    }
}

// The player's alone, whatever the umask.
DataManagement::AtomicFile::WriteOptions OwnerOnly(const DataManagement::AtomicFile::WriteOptions& options) {
    // Works on a copy and sets the two mode fields only; the caller's other options pass through
    // as given.
    DataManagement::AtomicFile::WriteOptions ownerOnly = options;
    ownerOnly.NewFileMode = 0600;
    ownerOnly.ExactMode = true;
    return ownerOnly;
}

// Appends to the whole file name, so "packages" becomes "packages.good" in the same folder. The
// path is copied first because concat changes the object it is called on.
fs::path GoodCopyOf(const fs::path& file) {
    return fs::path(file).concat(".good");
}

PathResult<void> Save(Root root, std::string_view submodule, std::string_view filePath,
                      std::span<const std::uint8_t> bytes,
                      const DataManagement::AtomicFile::WriteOptions& options) {
    const auto path = Resolve(root, submodule, filePath);
    if (!path) {
        return path.Error();
    }
    // Takes the file's full path and creates its parent folders, so a first save into a new folder
    // works.
    if (auto folder = PathFilesUtils::CreateDirectory(*path); !folder) {
        return folder;
    }
    // The writers report failure by throwing; from here on callers see it as an IoError result
    // instead.
    try {
        if (root == Root::Syncable) {
            // The module's saved progress: kept as the game keeps its saves.
            DataManagement::CheckedSaveFile::Write(*path, bytes, options);
        } else {
            // The player's alone too, whatever the umask.
            // Before the write: a kill between the two leaves an unchecked
            // old file, never new bytes off an old list.
            DataManagement::ChecksumList::Remove(*path);
            DataManagement::AtomicFile::WriteAllBytes(*path, bytes, OwnerOnly(options));
        }
    } catch (const std::exception& e) {
        // Only lost syncable progress raises a save notice. A failed downloadable write is told
        // through the result alone.
        if (root == Root::Syncable) {
            DataManagement::SaveNotices::WriteFailed(path->string(), e.what());
        }
        return Fail(PathFailureReason::IoError, e.what());
    }
    return PathResult<void>::Ok();
}

PathResult<void> Remove(Root root, std::string_view submodule, std::string_view filePath) {
    const auto path = Resolve(root, submodule, filePath);
    if (!path) {
        return path.Error();
    }
    if (root == Root::Syncable) {
        // The checked store removes the save itself, so none of the checksum and good copy steps
        // below apply to this root.
        try {
            DataManagement::CheckedSaveFile::Remove(*path);
        } catch (const std::exception& e) {
            return Fail(PathFailureReason::IoError, e.what());
        }
        return PathResult<void>::Ok();
    }
    std::error_code error;
    // Removing a file that does not exist sets no error, so calling this twice succeeds both
    // times.
    fs::remove(*path, error);
    if (error) {
        return Fail(PathFailureReason::IoError, error.message());
    }
    // A mirrored record goes with its good copy, so nothing brings it back.
    DataManagement::ChecksumList::Remove(*path);
    const fs::path good = GoodCopyOf(*path);
    fs::remove(good, error);
    DataManagement::ChecksumList::Remove(good);
    return PathResult<void>::Ok();
}

// What is wrong with one copy of a mirrored record: None when it answers.
using Damage = DataManagement::CheckedSaveFile::Damage;
// Runs the checks in a fixed order and stops at the first that fails: readable, not empty,
// matching its checksum list, then accepted by the caller. The caller's decoder therefore never
// sees bytes that are off their list. The content is filled only when the answer is None, and the
// message only when it is not.
Damage CheckCopy(const fs::path& file, const std::function<bool(std::span<const std::uint8_t>)>& accepts,
                 std::optional<PathFilesUtils::Bytes>& content, std::string& message) {
    namespace RegularFile = DataManagement::RegularFile;
    auto bytes = RegularFile::TryReadAll(file, RegularFile::Limits::Package);
    if (!bytes) {
        message = bytes.Error().message;
        // Reasons other than not being a regular file, a missing file among them, are folded into
        // Unreadable.
        return bytes.Error().reason == RegularFile::ReadFailure::NotRegularFile ? Damage::NotRegularFile
                                                                                : Damage::Unreadable;
    }
    if (bytes->empty()) {
        message = "file bytes are null";
        return Damage::Empty;
    }
    if (!DataManagement::ChecksumList::Matches(file, *bytes)) {
        message = "the file is off its checksum list";
        return Damage::ChecksumMismatch;
    }
    if (!accepts(*bytes)) {
        message = "the file does not decode";
        return Damage::Rejected;
    }
    // Moved out last, because the checks above still look at these bytes.
    content = std::move(*bytes);
    return Damage::None;
}

} // namespace

// Saves a record twice, each copy with its own checksum list, so that TryReadMirroredDownloadable
// can judge each copy alone. An IoError does not mean that nothing changed: when only the second
// write throws, the first file already holds the new bytes.
PathResult<void> PathFilesUtils::TrySaveMirroredDownloadable(std::string_view filePath,
                                                             std::span<const std::uint8_t> bytes) {
    const auto path = Resolve(Root::Downloadable, ModuleDirectory, filePath);
    if (!path) {
        return path.Error();
    }
    if (auto folder = CreateDirectory(*path); !folder) {
        return folder;
    }
    try {
        // The file first: a kill before the good copy is written leaves a
        // file that checks and the good copy of the save before.
        for (const fs::path& copy : {*path, GoodCopyOf(*path)}) {
            DataManagement::ChecksumList::WriteWithList(copy, bytes, OwnerOnly({}), std::nullopt);
        }
    } catch (const std::exception& e) {
        return Fail(PathFailureReason::IoError, e.what());
    }
    return PathResult<void>::Ok();
}

// Reads the file, and on damage sets it aside and tries the good copy under the same checks. An
// error result comes only from a refused path; damage is told inside an Ok result. FileDamage and
// Message keep describing the first file even when the good copy supplied the content, and
// FromGoodCopy marks that case. Damage with no content means that neither copy answered.
PathResult<PathFilesUtils::MirroredRead> PathFilesUtils::TryReadMirroredDownloadable(
    std::string_view filePath, const std::function<bool(std::span<const std::uint8_t>)>& accepts) {
    const auto path = Resolve(Root::Downloadable, ModuleDirectory, filePath);
    if (!path) {
        return path.Error();
    }
    MirroredRead result;
    std::error_code error;
    // A file that is not there is not damage: the result goes back empty and the good copy is not
    // looked at, so a record that was removed stays gone. The link itself is examined, so a
    // dangling one counts as present and goes on to the checks.
    if (!fs::exists(fs::symlink_status(*path, error))) {
        return result;
    }
    result.FileDamage = CheckCopy(*path, accepts, result.Content, result.Message);
    if (result.FileDamage == Damage::None) {
        return result;
    }
    // Kept for a look later.
    const fs::path corrupt = fs::path(*path).concat(".corrupt");
    // Clears the way for the rename, so only the latest damaged file is kept. The whole tree is
    // removed because what was set aside earlier may have been a folder, and a rename cannot
    // replace a folder that has content.
    fs::remove_all(corrupt, error);
    fs::rename(*path, corrupt, error);
    DataManagement::ChecksumList::Remove(*path);
    const fs::path good = GoodCopyOf(*path);
    std::string ignored;
    std::optional<Bytes> kept;
    // The good copy's message goes into a throwaway string, so the caller still reads what was
    // wrong with the file itself.
    if (!fs::is_regular_file(good, error) || CheckCopy(good, accepts, kept, ignored) != Damage::None) {
        return result;
    }
    try {
        // Must come before the move below, which empties the bytes being written here.
        DataManagement::ChecksumList::WriteWithList(*path, *kept, OwnerOnly({}), std::nullopt);
    } catch (const std::exception&) {
        // The good copy answered and is still there for the next start.
    }
    result.Content = std::move(kept);
    result.FromGoodCopy = true;
    return result;
}

// Only a refused path is an error here; what the checked store found, good or bad, is in the read
// result.
PathResult<DataManagement::CheckedSaveFile::ReadResult>
PathFilesUtils::TryReadCheckedSyncable(std::string_view submodulePath, std::string_view filePath,
                                       const std::function<bool(std::span<const std::uint8_t>)>& accepts) {
    const auto path = Resolve(Root::Syncable, submodulePath, filePath);
    if (!path) {
        return path.Error();
    }
    return DataManagement::CheckedSaveFile::Read(*path, accepts);
}

fs::path PathFilesUtils::GetRootDirectoryDownloadable() {
    return GetRootDirectoryDownloadable(ModuleDirectory);
}
// A submodule that would leave the root gives an empty path, so callers have to test for that
// before joining a name to it.
fs::path PathFilesUtils::GetRootDirectoryDownloadable(std::string_view submodulePath) {
    return DataManagement::ContainedPath(RootFolder(Root::Downloadable), submodulePath).value_or(fs::path());
}
fs::path PathFilesUtils::GetRootDirectorySyncable() {
    return GetRootDirectorySyncable(ModuleDirectory);
}
fs::path PathFilesUtils::GetRootDirectorySyncable(std::string_view submodulePath) {
    return DataManagement::ContainedPath(RootFolder(Root::Syncable), submodulePath).value_or(fs::path());
}

// In these families of overloads, the form without a submodule works in ModuleDirectory and the
// other form names its own folder.
bool PathFilesUtils::IsFileExistsDownloadable(std::string_view filePath) {
    return Exists(Root::Downloadable, ModuleDirectory, filePath);
}
bool PathFilesUtils::IsFileExistsDownloadable(std::string_view submodulePath, std::string_view filePath) {
    return Exists(Root::Downloadable, submodulePath, filePath);
}
bool PathFilesUtils::IsFileExistsSyncable(std::string_view filePath) {
    return Exists(Root::Syncable, ModuleDirectory, filePath);
}
bool PathFilesUtils::IsFileExistsSyncable(std::string_view submodulePath, std::string_view filePath) {
    return Exists(Root::Syncable, submodulePath, filePath);
}

PathResult<PathFilesUtils::Bytes> PathFilesUtils::TryGetFileBytesDownloadable(std::string_view filePath) {
    return Read(Root::Downloadable, ModuleDirectory, filePath);
}
PathResult<PathFilesUtils::Bytes> PathFilesUtils::TryGetFileBytesDownloadable(std::string_view submodulePath,
                                                                              std::string_view filePath) {
    return Read(Root::Downloadable, submodulePath, filePath);
}
// Gives the bytes as they lie on disk; TryReadCheckedSyncable is the read that goes through the
// checked store.
PathResult<PathFilesUtils::Bytes> PathFilesUtils::TryGetFileBytesSyncable(std::string_view filePath) {
    return Read(Root::Syncable, ModuleDirectory, filePath);
}
PathResult<PathFilesUtils::Bytes> PathFilesUtils::TryGetFileBytesSyncable(std::string_view submodulePath,
                                                                          std::string_view filePath) {
    return Read(Root::Syncable, submodulePath, filePath);
}

// The one save that takes write options from the caller; the others pass defaults. The file mode
// in them has no effect, since Save replaces it with owner-only access.
PathResult<void>
PathFilesUtils::TrySaveFileDownloadable(std::string_view filePath, std::span<const std::uint8_t> bytes,
                                        const DataManagement::AtomicFile::WriteOptions& options) {
    return Save(Root::Downloadable, ModuleDirectory, filePath, bytes, options);
}
PathResult<void> PathFilesUtils::TrySaveFileDownloadable(std::string_view submodulePath,
                                                         std::string_view filePath,
                                                         std::span<const std::uint8_t> bytes) {
    return Save(Root::Downloadable, submodulePath, filePath, bytes, {});
}
PathResult<void> PathFilesUtils::TrySaveFileSyncable(std::string_view filePath,
                                                     std::span<const std::uint8_t> bytes) {
    return Save(Root::Syncable, ModuleDirectory, filePath, bytes, {});
}
PathResult<void> PathFilesUtils::TrySaveFileSyncable(std::string_view submodulePath,
                                                     std::string_view filePath,
                                                     std::span<const std::uint8_t> bytes) {
    return Save(Root::Syncable, submodulePath, filePath, bytes, {});
}

PathResult<void> PathFilesUtils::TryRemoveFileDownloadable(std::string_view filePath) {
    return Remove(Root::Downloadable, ModuleDirectory, filePath);
}
PathResult<void> PathFilesUtils::TryRemoveFileDownloadable(std::string_view submodulePath,
                                                           std::string_view filePath) {
    return Remove(Root::Downloadable, submodulePath, filePath);
}
PathResult<void> PathFilesUtils::TryRemoveFileSyncable(std::string_view filePath) {
    return Remove(Root::Syncable, ModuleDirectory, filePath);
}
PathResult<void> PathFilesUtils::TryRemoveFileSyncable(std::string_view submodulePath,
                                                       std::string_view filePath) {
    return Remove(Root::Syncable, submodulePath, filePath);
}

// Both names are resolved before anything is touched, so a bad target leaves the source where it
// was. The target's folder is created only once the source is known to exist.
PathResult<void> PathFilesUtils::TryMoveDownloadable(std::string_view subPathFrom,
                                                     std::string_view subPathTo) {
    const auto from = Resolve(Root::Downloadable, ModuleDirectory, subPathFrom);
    if (!from) {
        return from.Error();
    }
    const auto to = Resolve(Root::Downloadable, ModuleDirectory, subPathTo);
    if (!to) {
        return to.Error();
    }
    std::error_code error;
    if (!fs::is_regular_file(*from, error)) {
        return Fail(PathFailureReason::NotFound, "from file not exists. path: '" + from->string() + "'");
    }
    if (auto folder = CreateDirectory(*to); !folder) {
        return folder;
    }
    // A rename replaces the target in one step; a copy is the way across
    // file systems.
    fs::rename(*from, *to, error);
    if (!error) {
        return PathResult<void>::Ok();
    }
    // Reached after a rename error of whatever kind, not just one between file systems. If the
    // copy fails too, the source has not been removed.
    fs::copy_file(*from, *to, fs::copy_options::overwrite_existing, error);
    if (error) {
        return Fail(PathFailureReason::IoError, error.message());
    }
    // A failure here is reported although the target already holds the content; the source is then
    // still there, and a second call can move it again.
    fs::remove(*from, error);
    if (error) {
        return Fail(PathFailureReason::IoError, error.message());
    }
    return PathResult<void>::Ok();
}

// An empty path means the whole module folder, while "packages-save" removes just that folder
// inside it. A folder that does not exist counts as removed.
PathResult<void> PathFilesUtils::TryRemoveDirectoryDownloadable(std::string_view path) {
    fs::path folder = GetRootDirectoryDownloadable();
    if (!path.empty()) {
        const std::optional<fs::path> contained = DataManagement::ContainedPath(folder, path);
        if (!contained) {
            return Fail(PathFailureReason::InvalidArgument, "Path leaves the module folder");
        }
        folder = *contained;
    }
    std::error_code error;
    fs::remove_all(folder, error);
    if (error) {
        return Fail(PathFailureReason::IoError, error.message());
    }
    return PathResult<void>::Ok();
}

// Takes the path of a file and creates the folder that holds it, not a folder of that name:
// "/data/events/packages-save/3_12" creates "/data/events/packages-save". A bare file name has no
// parent and is refused.
PathResult<void> PathFilesUtils::CreateDirectory(const fs::path& fullPath) {
    const fs::path folder = fullPath.parent_path();
    if (folder.empty()) {
        return Fail(PathFailureReason::InvalidArgument, "Directory is null or empty");
    }
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        return PathResult<void>::Ok();
    }
    fs::create_directories(folder, error);
    if (error) {
        return Fail(PathFailureReason::IoError, error.message());
    }
    return PathResult<void>::Ok();
}

} // namespace Corvane::Tallyrun::Events::Core
