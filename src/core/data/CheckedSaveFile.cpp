#include "core/data/CheckedSaveFile.h"

#include "core/data/ChecksumList.h"
#include "core/data/Crc32c.h"
#include "core/data/IOException.h"
#include "core/data/SaveNotices.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Corvane::DataManagement::CheckedSaveFile {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr const char* CorruptSuffix = ".corrupt";

[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
    throw IOException(std::string("Could not ") + what + " '" + path.string() + "': " + std::strerror(error),
                      std::error_code(error, std::generic_category()));
}

// Puts the file at `from` in `to`'s place as a second name of the same
// content. A kill between the two steps leaves no backup for a moment, never
// a file that does not check. False when the file system has no links (the
// caller copies instead).
bool LinkInPlace(const fs::path& from, const fs::path& to) {
    if (::unlink(to.c_str()) != 0 && errno != ENOENT) {
        Fail("replace", to, errno);
    }
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EPERM || errno == EOPNOTSUPP || errno == EXDEV || errno == EMLINK) {
            return false;
        }
        Fail("link", to, errno);
    }
    return true;
}

// The sum of the content now at `file` when it checks, and that content.
std::optional<std::uint32_t> CurrentSum(const fs::path& file, Bytes& current) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (!fs::is_regular_file(status)) {
        return std::nullopt;
    }
    // A file saved under a lax umask (by today's game) becomes the owner's
    // alone, and its backup with it.
    if ((status.permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none) {
        ::chmod(file.c_str(), 0600);
    }
    try {
        current = RegularFile::ReadAll(file, RegularFile::Limits::SavedFile);
    } catch (const IOException&) {
        return std::nullopt;
    }
    if (current.empty() || !ChecksumList::Matches(file, current)) {
        return std::nullopt;
    }
    return Crc32c::Of(current);
}

// The backup takes `current`, the content now at `file`, which checks. The
// list goes first: the file's list names both the content now there and the
// one before, which the backup holds until it is linked in its turn.
void KeepBackup(const fs::path& file, std::span<const std::uint8_t> current,
                const AtomicFile::WriteOptions& options) {
    std::error_code error;
    const fs::path backup = BackupPathOf(file);
    const fs::path list = ChecksumList::PathOf(file);
    const fs::path backupList = ChecksumList::PathOf(backup);
    if (fs::is_regular_file(fs::symlink_status(list, error))) {
        if (!LinkInPlace(list, backupList)) {
            if (const auto sums = ChecksumList::Read(file)) {
                const std::string text = ChecksumList::Text(*sums);
                AtomicFile::WriteOptions listOptions = options;
                listOptions.FolderFlushedByNextWrite = true;
                AtomicFile::WriteAllBytes(backupList,
                                          {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                                          listOptions);
            }
        }
    } else {
        // Saved before lists were kept: its backup reads as it is too.
        ChecksumList::Remove(backup);
    }
    if (!LinkInPlace(file, backup)) {
        AtomicFile::WriteOptions copyOptions = options;
        copyOptions.FolderFlushedByNextWrite = true;
        AtomicFile::WriteAllBytes(backup, current, copyOptions);
    }
}

// The content of `path` when it reads, checks and is accepted; else why not.
std::optional<Bytes> Check(const fs::path& path,
                           const std::function<bool(std::span<const std::uint8_t>)>& accepts,
                           std::size_t maxBytes, Damage& damage, std::string& message) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status)) {
        damage = Damage::Missing;
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        damage = Damage::NotRegularFile;
        message = "'" + path.string() + "' is not a regular file";
        return std::nullopt;
    }
    auto read = RegularFile::TryReadAll(path, maxBytes);
    if (!read) {
        switch (read.Error().reason) {
        case RegularFile::ReadFailure::Missing:
            damage = Damage::Missing;
            break;
        case RegularFile::ReadFailure::PermissionDenied:
            damage = Damage::NotPermitted;
            break;
        case RegularFile::ReadFailure::NotRegularFile:
            damage = Damage::NotRegularFile;
            break;
        default:
            damage = Damage::Unreadable;
            break;
        }
        message = read.Error().message;
        return std::nullopt;
    }
    if (read->empty()) {
        damage = Damage::Empty;
        message = "'" + path.string() + "' is empty";
        return std::nullopt;
    }
    if (!ChecksumList::Matches(path, *read)) {
        damage = Damage::ChecksumMismatch;
        message = "the checksum of '" + path.string() + "' does not match its content";
        return std::nullopt;
    }
    if (!accepts(*read)) {
        damage = Damage::Rejected;
        message.clear();
        return std::nullopt;
    }
    damage = Damage::None;
    return std::move(*read);
}

// Renames whatever stands at `file` to "<file>.corrupt" (a folder too) so its
// bytes are kept for one generation; the next save starts a list of its own.
void SetAside(const fs::path& file) {
    const fs::path aside = fs::path(file).concat(CorruptSuffix);
    std::error_code error;
    fs::remove_all(aside, error);
    fs::rename(file, aside, error);
    if (error) {
        // Out of the way at least: the next save must find room.
        fs::remove_all(file, error);
    }
    ChecksumList::Remove(file);
}

} // namespace

fs::path BackupPathOf(const fs::path& file) {
    const std::string name = file.filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) {
        return file.parent_path() / (name + ".backup");
    }
    return file.parent_path() / (name.substr(0, dot) + ".backup" + name.substr(dot));
}

void Write(const fs::path& file, std::span<const std::uint8_t> bytes, AtomicFile::WriteOptions options) {
    options.NewFileMode = 0600;
    options.ExactMode = true;
    options.Recycle.reset();
    Bytes current;
    const std::optional<std::uint32_t> currentSum = CurrentSum(file, current);
    std::exception_ptr backupError;
    if (currentSum) {
        try {
            KeepBackup(file, current, options);
        } catch (const std::exception&) {
            backupError = std::current_exception();
        }
    }
    ChecksumList::WriteWithList(file, bytes, options, currentSum);
    if (backupError) {
        std::rethrow_exception(backupError);
    }
}

ReadResult Read(const fs::path& file, const std::function<bool(std::span<const std::uint8_t>)>& accepts,
                const ReadOptions& options) {
    ReadResult result;
    result.Bytes = Check(file, accepts, options.MaxBytes, result.FileDamage, result.Message);
    if (result.Bytes || result.FileDamage == Damage::NotPermitted) {
        return result;
    }
    Damage backupDamage = Damage::None;
    std::string backupMessage;
    result.Bytes = Check(BackupPathOf(file), accepts, options.MaxBytes, backupDamage, backupMessage);
    result.FromBackup = result.Bytes.has_value();
    if (result.FileDamage == Damage::Missing) {
        if (!result.FromBackup) {
            // Never saved, or removed with its backup.
            result.FileDamage = Damage::None;
            return result;
        }
    } else if (options.SetAside) {
        SetAside(file);
    }
    SaveNotices::FileDamaged(file.string());
    return result;
}

void Remove(const fs::path& file) {
    for (const fs::path& path : {file, BackupPathOf(file)}) {
        std::error_code error;
        fs::remove(path, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw IOException("Could not remove '" + path.string() + "': " + error.message(), error);
        }
        ChecksumList::Remove(path);
    }
}

} // namespace Corvane::DataManagement::CheckedSaveFile
