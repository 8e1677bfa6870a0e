#include "records/save/FileDiskOperations.h"

#include "base/ByteReader.h"
#include "base/Exceptions.h"
#include "base/Utf8.h"
#include "core/data/ChecksumList.h"
#include "core/data/Crc32c.h"
#include "core/data/IOException.h"
#include "core/data/InvalidDataException.h"
#include "core/data/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <span>
#include <system_error>
#include <unistd.h>

namespace Corvane::Tallyrun::DataSave {

namespace fs = std::filesystem;
using DataManagement::IOException;

namespace {

// A player's saved game is theirs alone, whatever umask the game runs under.
DataManagement::AtomicFile::WriteOptions OwnerOnly(DataManagement::AtomicFile::WriteOptions options) {
    options.NewFileMode = 0600;
    options.ExactMode = true;
    return options;
}

[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
    throw IOException(std::string("Could not ") + what + " '" + path.string() + "': " + std::strerror(error),
                      std::error_code(error, std::generic_category()));
}

[[noreturn]] void Fail(const char* what, const fs::path& path, const std::error_code& error) {
    throw IOException(std::string("Could not ") + what + " '" + path.string() + "': " + error.message(),
                      error);
}

// A larger file is not the layer's (a link to a device, a planted giant) and
// is refused before it fills the memory.
Bytes ReadAll(const fs::path& path) {
    return DataManagement::RegularFile::ReadAll(path, DataManagement::RegularFile::Limits::SavedFile);
}

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Something stands at the path, of any kind, a link not followed.
bool IsTaken(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::span<const std::uint8_t> BytesOf(const Bytes& data) {
    return data;
}
std::span<const std::uint8_t> BytesOf(const std::string& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
}

void RemoveQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// A journal of files written together: "TRJ1", their count, each path and
// content with its length, and the CRC-32C of all that.
constexpr std::uint32_t JournalMagic = 0x314A5254; // "TRJ1"

void Append32(Bytes& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

template <class T> Bytes JournalOf(const std::vector<std::pair<std::string, T>>& files) {
    Bytes journal;
    Append32(journal, JournalMagic);
    Append32(journal, static_cast<std::uint32_t>(files.size()));
    for (const auto& [path, data] : files) {
        const auto bytes = BytesOf(data);
        Append32(journal, static_cast<std::uint32_t>(path.size()));
        journal.insert(journal.end(), path.begin(), path.end());
        Append32(journal, static_cast<std::uint32_t>(bytes.size()));
        Append32(journal, static_cast<std::uint32_t>(static_cast<std::uint64_t>(bytes.size()) >> 32));
        journal.insert(journal.end(), bytes.begin(), bytes.end());
    }
    Append32(journal, DataManagement::Crc32c::Of(journal));
    return journal;
}

// The files of a journal, or nullopt when it is not a whole one.
std::optional<std::vector<std::pair<std::string, Bytes>>> FilesOf(std::span<const std::uint8_t> journal) {
    if (journal.size() < 12 || Base::ReadUInt32At(journal, journal.size() - 4) !=
                                   DataManagement::Crc32c::Of(journal.first(journal.size() - 4))) {
        return std::nullopt;
    }
    try {
        Base::ByteReader reader(journal.first(journal.size() - 4), "journal");
        if (reader.ReadUInt32() != JournalMagic) {
            return std::nullopt;
        }
        std::vector<std::pair<std::string, Bytes>> files;
        for (std::uint32_t count = reader.ReadUInt32(); count > 0; --count) {
            const auto path = reader.ReadBytes(reader.ReadUInt32());
            const std::uint64_t size = reader.ReadUInt64();
            reader.Require(size);
            const auto data = reader.ReadBytes(static_cast<std::size_t>(size));
            files.emplace_back(std::string(path.begin(), path.end()), Bytes(data.begin(), data.end()));
        }
        return reader.Remaining() == 0 ? std::optional(std::move(files)) : std::nullopt;
    } catch (const Base::FormatException&) {
        return std::nullopt;
    }
}

} // namespace

template <class T>
FileDiskOperationsBase<T>::FileDiskOperationsBase(fs::path pathBase,
                                                  std::shared_ptr<const IStorageInfoProvider> storageInfo,
                                                  DataManagement::AtomicFile::WriteOptions writeOptions)
    : _pathBase(std::move(pathBase)), _storageInfo(std::move(storageInfo)),
      _writeOptions(OwnerOnly(std::move(writeOptions))) {
    FinishWritingTogether();
}

template <class T> void FileDiskOperationsBase<T>::FinishWritingTogether() const {
    const fs::path journal = _pathBase / JournalName;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(journal, error))) {
        return;
    }
    // Whole, or the kill came before it was: then no file of it was written.
    std::optional<std::vector<std::pair<std::string, Bytes>>> files;
    try {
        files = FilesOf(DataManagement::RegularFile::ReadAll(journal, MaxJournalBytes));
    } catch (const IOException&) {
    }
    try {
        if (files) {
            for (const auto& [path, data] : *files) {
                const fs::path full = FullPath(path);
                EnsureDirectory(full);
                WriteUnsafe(full, T(data.begin(), data.end()));
            }
        }
        RemoveQuietly(journal);
    } catch (const std::exception&) {
        // Kept for the next start; the files it names may be mixed till then.
    }
}

template <class T> void FileDiskOperationsBase<T>::EnsureDirectory(const fs::path& fullPath) const {
    if (!fullPath.has_parent_path()) {
        return;
    }
    std::error_code error;
    fs::create_directories(fullPath.parent_path(), error);
    if (error) {
        Fail("create the folder", fullPath.parent_path(), error);
    }
}

template <class T>
void FileDiskOperationsBase<T>::WriteUnsafe(const fs::path& fullPath, const T& data) const {
    DataManagement::ChecksumList::WriteWithList(fullPath, BytesOf(data), _writeOptions,
                                                DataManagement::RegularFile::Limits::SavedFile);
}

template <class T> T FileDiskOperationsBase<T>::ReadChecked(const fs::path& fullPath) const {
    T data = ReadFromFullPath(fullPath);
    if (!DataManagement::ChecksumList::Matches(fullPath, BytesOf(data))) {
        throw DataManagement::InvalidDataException("The checksum of '" + fullPath.string() +
                                                   "' does not match its content");
    }
    return data;
}

template <class T> void FileDiskOperationsBase<T>::Write(const std::string& path, T data) {
    const fs::path full = FullPath(path);
    EnsureDirectory(full);
    WriteUnsafe(full, data);
}

template <class T>
void FileDiskOperationsBase<T>::WriteTogether(std::vector<std::pair<std::string, T>> files) {
    // The journal holds every new content before any file is touched, so a
    // kill at any later point is finished from it at the next start.
    const fs::path journal = _pathBase / JournalName;
    EnsureDirectory(journal);
    DataManagement::AtomicFile::WriteAllBytes(journal, JournalOf(files), _writeOptions);
    for (const auto& [path, data] : files) {
        const fs::path full = FullPath(path);
        EnsureDirectory(full);
        WriteUnsafe(full, data);
    }
    if (::unlink(journal.c_str()) != 0 && errno != ENOENT) {
        Fail("remove", journal, errno);
    }
}

template <class T>
void FileDiskOperationsBase<T>::WriteKeepingBackup(const std::string& path, const std::string& backupPath,
                                                   T data, std::function<bool(const T& old)> keepOld) {
    const fs::path full = FullPath(path);
    std::exception_ptr backupError;
    if (IsFile(full)) {
        // An old file that cannot be read or converted is no backup; the
        // one already kept is better.
        std::optional<T> old;
        try {
            old = ReadChecked(full);
        } catch (const std::exception&) {
        }
        if (old && (!keepOld || keepOld(*old))) {
            try {
                const fs::path backup = FullPath(backupPath);
                EnsureDirectory(backup);
                WriteUnsafe(backup, *old);
            } catch (const std::exception&) {
                // The new content still goes in place: it is the player's
                // latest progress, and the old backup stays readable.
                backupError = std::current_exception();
            }
        }
    }
    Write(path, std::move(data));
    if (backupError) {
        std::rethrow_exception(backupError);
    }
}

template <class T> T FileDiskOperationsBase<T>::Read(const std::string& path) {
    return ReadFromFullPath(FullPath(path));
}

template <class T> std::optional<T> FileDiskOperationsBase<T>::TryRead(const std::string& path) {
    const fs::path full = FullPath(path);
    if (!IsFile(full)) {
        // A folder (or a link to one) where a saved file goes is damage, not
        // a missing file: read as missing, the game would start afresh and
        // then fail every save of it.
        if (IsTaken(full)) {
            throw IOException("Could not read '" + full.string() + "': not a regular file");
        }
        return std::nullopt;
    }
    return ReadFromFullPath(full);
}

template <class T> bool FileDiskOperationsBase<T>::Checks(const std::string& path, const T& data) {
    return DataManagement::ChecksumList::Matches(FullPath(path), BytesOf(data));
}

template <class T> bool FileDiskOperationsBase<T>::Exists(const std::string& path) {
    return IsFile(FullPath(path));
}

template <class T> void FileDiskOperationsBase<T>::Delete(const std::string& path) {
    const fs::path full = FullPath(path);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(full, error);
    if (fs::is_directory(status)) {
        fs::remove_all(full, error);
    } else if (fs::exists(status)) {
        fs::remove(full, error);
    } else {
        DataManagement::ChecksumList::Remove(full);
        return;
    }
    if (error) {
        Fail("delete", full, error);
    }
    DataManagement::ChecksumList::Remove(full);
}

template <class T> void FileDiskOperationsBase<T>::Move(const std::string& from, const std::string& to) {
    const fs::path source = FullPath(from);
    if (!IsFile(source)) {
        return;
    }
    Delete(to);
    const fs::path target = FullPath(to);
    EnsureDirectory(target);
    // The checksums go first, so the moved file checks at every moment.
    const auto sums = DataManagement::ChecksumList::Read(source);
    if (sums) {
        DataManagement::AtomicFile::WriteAllBytes(DataManagement::ChecksumList::PathOf(target),
                                                  BytesOf(DataManagement::ChecksumList::Text(*sums)),
                                                  _writeOptions);
    }
    if (std::rename(source.c_str(), target.c_str()) != 0) {
        Fail("move", source, errno);
    }
    DataManagement::ChecksumList::Remove(source);
}

template <class T> void FileDiskOperationsBase<T>::DeleteAll() {
    std::error_code error;
    for (fs::directory_iterator it(_pathBase, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file()) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
            if (removeError) {
                Fail("delete", it->path(), removeError);
            }
        }
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        Fail("list", _pathBase, error);
    }
}

template <class T> void FileDiskOperationsBase<T>::SetAside(const std::string& path) {
    const fs::path full = FullPath(path);
    if (!IsTaken(full)) {
        return;
    }
    const fs::path aside = full.string() + CorruptPostfix;
    if (std::rename(full.c_str(), aside.c_str()) != 0) {
        Fail("set aside", full, errno);
    }
    // The next save starts a list of its own.
    DataManagement::ChecksumList::Remove(full);
}

template <class T> SpaceCheck FileDiskOperationsBase<T>::IsEnoughSpace(const T& data) {
    SpaceCheck check;
    check.DataBytes = DataSizeInBytes(data);
    check.BytesAvailable =
        _storageInfo ? _storageInfo->GetAvailableSpace() : std::numeric_limits<std::uint64_t>::max();
    // Compared in single precision, as the reports have always done: figures
    // that differ only below that precision count as equal, so not enough.
    const float needed = static_cast<float>(std::max<std::uint64_t>(check.DataBytes, 4096));
    check.IsEnough = needed < static_cast<float>(check.BytesAvailable);
    return check;
}

Bytes FileDiskOperationsBinary::ReadFromFullPath(const fs::path& fullPath) const {
    Bytes bytes = ReadAll(fullPath);
    if (bytes.empty()) {
        throw DataManagement::InvalidDataException("File is empty");
    }
    return bytes;
}

std::string FileDiskOperationsString::ReadFromFullPath(const fs::path& fullPath) const {
    const Bytes bytes = ReadAll(fullPath);
    return std::string(bytes.begin(), bytes.end());
}

std::uint64_t FileDiskOperationsString::DataSizeInBytes(const std::string& data) const {
    return Base::Utf8::ToUtf16(data).size();
}

template class FileDiskOperationsBase<Bytes>;
template class FileDiskOperationsBase<std::string>;

} // namespace Corvane::Tallyrun::DataSave
