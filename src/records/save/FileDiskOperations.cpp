#include "records/save/FileDiskOperations.h"

#include "base/Utf8.h"
#include "core/data/IOException.h"
#include "core/data/InvalidDataException.h"
#include "core/data/RegularFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <span>
#include <system_error>
#include <unistd.h>

namespace Corvane::Tallyrun::DataSave {

namespace fs = std::filesystem;
using DataManagement::IOException;

namespace {

[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
    throw IOException(std::string("Could not ") + what + " '" + path.string() + "': " + std::strerror(error),
                      std::error_code(error, std::generic_category()));
}

[[noreturn]] void Fail(const char* what, const fs::path& path, const std::error_code& error) {
    throw IOException(std::string("Could not ") + what + " '" + path.string() + "': " + error.message(),
                      error);
}

// Saved files are far smaller; a larger one is not the layer's (a link to a
// device, a planted giant) and is refused before it fills the memory.
constexpr std::size_t MaxSavedFileBytes = 64 * 1024 * 1024;

Bytes ReadAll(const fs::path& path) { return DataManagement::RegularFile::ReadAll(path, MaxSavedFileBytes); }

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::span<const std::uint8_t> BytesOf(const Bytes& data) {
    return data;
}
std::span<const std::uint8_t> BytesOf(const std::string& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
}

} // namespace

template <class T>
FileDiskOperationsBase<T>::FileDiskOperationsBase(fs::path pathBase,
                                                  std::shared_ptr<const IStorageInfoProvider> storageInfo,
                                                  DataManagement::AtomicFile::WriteOptions writeOptions)
    : _pathBase(std::move(pathBase)), _storageInfo(std::move(storageInfo)),
      _writeOptions(std::move(writeOptions)) {
    // A start of the layer: what a killed write left behind goes.
    DataManagement::AtomicFile::RemoveTemporaryFiles(_pathBase);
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
    DataManagement::AtomicFile::WriteAllBytes(fullPath, BytesOf(data), _writeOptions);
}

template <class T> void FileDiskOperationsBase<T>::Write(const std::string& path, T data) {
    const fs::path full = FullPath(path);
    EnsureDirectory(full);
    WriteUnsafe(full, data);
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
            old = ReadFromFullPath(full);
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
        return std::nullopt;
    }
    return ReadFromFullPath(full);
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
        return;
    }
    if (error) {
        Fail("delete", full, error);
    }
}

template <class T> void FileDiskOperationsBase<T>::Move(const std::string& from, const std::string& to) {
    const fs::path source = FullPath(from);
    if (!IsFile(source)) {
        return;
    }
    Delete(to);
    const fs::path target = FullPath(to);
    EnsureDirectory(target);
    if (std::rename(source.c_str(), target.c_str()) != 0) {
        Fail("move", source, errno);
    }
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
    if (!IsFile(full)) {
        return;
    }
    const fs::path aside = full.string() + CorruptPostfix;
    if (std::rename(full.c_str(), aside.c_str()) != 0) {
        Fail("set aside", full, errno);
    }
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
