#include "storage/store/FileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/data/UniqueFd.h"
#include "core/tasks/TaskExceptions.h"
#include "storage/store/BackupNaming.h"

namespace Corvane::LocalDataStorage {
namespace {

// Cancellation is looked at between chunks of this size.
constexpr std::size_t ChunkSize = 64 * 1024;

[[noreturn]] void ThrowErrno(const std::string& what, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), what + " '" + path + "'");
}

void ThrowIfCanceled(const Core::Tasks::CancellationToken& token) {
    if (token.IsCancellationRequested()) {
        throw Core::Tasks::OperationCanceledException();
    }
}

} // namespace

ssize_t AtomicFileWriter::WriteSome(int fd, const std::uint8_t* data, std::size_t size) {
    return ::write(fd, data, size);
}

void AtomicFileWriter::SyncDirectory(const std::string& directory) {
    DataManagement::UniqueFd dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) {
        ThrowErrno("cannot open folder", directory);
    }
    if (::fsync(dir.Get()) != 0 && errno != EINVAL) {
        ThrowErrno("cannot flush folder", directory);
    }
}

void AtomicFileWriter::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                                     const Core::Tasks::CancellationToken& token, std::int64_t notBeforeNs) {
    ThrowIfCanceled(token);
    const std::string temp = BackupNaming::TempName(path);
    bool tempExists = false;
    try {
        DataManagement::UniqueFd file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (file.Get() < 0) {
            ThrowErrno("cannot create", temp);
        }
        tempExists = true;
        std::size_t written = 0;
        while (written < bytes.size()) {
            ThrowIfCanceled(token);
            const std::size_t chunk = std::min(ChunkSize, bytes.size() - written);
            const ssize_t count = WriteSome(file.Get(), bytes.data() + written, chunk);
            if (count < 0) {
                if (errno == EINTR) {
                    continue;
                }
                ThrowErrno("cannot write", temp);
            }
            if (count == 0) {
                errno = EIO;
                ThrowErrno("cannot write", temp);
            }
            written += static_cast<std::size_t>(count);
        }
        struct stat info {};
        if (::fstat(file.Get(), &info) != 0) {
            ThrowErrno("cannot stat", temp);
        }
        const std::int64_t mtime = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
        if (mtime <= notBeforeNs) {
            const std::int64_t wanted = notBeforeNs + 1000;
            const timespec times[2] = {{0, UTIME_OMIT},
                                       {static_cast<time_t>(wanted / 1'000'000'000), static_cast<long>(wanted % 1'000'000'000)}};
            if (::futimens(file.Get(), times) != 0) {
                ThrowErrno("cannot set the time of", temp);
            }
        }
        if (::fsync(file.Get()) != 0) {
            ThrowErrno("cannot flush", temp);
        }
        file.Reset();
        ThrowIfCanceled(token);
        if (::rename(temp.c_str(), path.c_str()) != 0) {
            ThrowErrno("cannot rename into", path);
        }
        tempExists = false;
    } catch (...) {
        if (tempExists) {
            ::unlink(temp.c_str());
        }
        throw;
    }
    const std::string directory = std::filesystem::path(path).parent_path().string();
    SyncDirectory(directory.empty() ? std::string(".") : directory);
}

} // namespace Corvane::LocalDataStorage
