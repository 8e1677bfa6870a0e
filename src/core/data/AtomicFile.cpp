#include "core/data/AtomicFile.h"

#include "base/Exceptions.h"
#include "core/data/IOException.h"
#include "core/data/UniqueFd.h"
#include "core/tasks/TaskExceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane::DataManagement::AtomicFile {

namespace {

// Cancellation is looked at between chunks of this size.
constexpr std::size_t ChunkSize = 64 * 1024;

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error) {
    throw IOException(std::string("Could not ") + what + " '" + path.string() + "': " + std::strerror(error),
                      std::error_code(error, std::generic_category()));
}

void ThrowIfCanceled(const WriteOptions& options) {
    if (options.Cancellation.IsCancellationRequested()) {
        throw Core::Tasks::OperationCanceledException();
    }
}

void WriteChunks(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& path,
                 const WriteOptions& options, int& call) {
    while (!bytes.empty()) {
        ThrowIfCanceled(options);
        const std::size_t chunk = std::min(ChunkSize, bytes.size());
        const int fault = options.Fault ? options.Fault(call++) : 0;
        const ssize_t n = fault != 0 ? (errno = fault, -1) : ::write(fd, bytes.data(), chunk);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("write", path, errno);
        }
        if (n == 0) {
            Fail("write", path, EIO);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
}

class FileOutput final : public Output {
public:
    FileOutput(int fd, const std::filesystem::path& path, const WriteOptions& options)
        : _fd(fd), _path(path), _options(options) {}

    void Append(std::span<const std::uint8_t> bytes) override {
        WriteChunks(_fd, bytes, _path, _options, _calls);
        _size += bytes.size();
    }

    void Overwrite(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        if (offset > _size || bytes.size() > _size - offset) {
            throw Base::ArgumentOutOfRangeException("offset");
        }
        while (!bytes.empty()) {
            const ssize_t n = ::pwrite(_fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                Fail("write", _path, n < 0 ? errno : EIO);
            }
            bytes = bytes.subspan(static_cast<std::size_t>(n));
            offset += static_cast<std::uint64_t>(n);
        }
    }

    std::uint64_t Size() const override { return _size; }

private:
    int _fd;
    const std::filesystem::path& _path;
    const WriteOptions& _options;
    int _calls = 0;
    std::uint64_t _size = 0;
};

void KeepAfter(int fd, std::int64_t notBeforeNs, const std::filesystem::path& path) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        Fail("read the time of", path, errno);
    }
    const std::int64_t mtime =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    if (mtime > notBeforeNs) {
        return;
    }
    const std::int64_t wanted = notBeforeNs + 1000;
    const timespec times[2] = {
        {0, UTIME_OMIT},
        {static_cast<time_t>(wanted / 1'000'000'000), static_cast<long>(wanted % 1'000'000'000)}};
    if (::futimens(fd, times) != 0) {
        Fail("set the time of", path, errno);
    }
}

// The kernel shows the mask in the process's status; setting it to read it
// back would let a file created meanwhile by another thread get mode 0666.
std::optional<mode_t> UmaskFromStatus() {
    std::FILE* status = std::fopen("/proc/self/status", "re");
    if (status == nullptr) {
        return std::nullopt;
    }
    std::optional<mode_t> mask;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        unsigned value = 0;
        if (std::sscanf(line, "Umask: %o", &value) == 1) {
            mask = static_cast<mode_t>(value & 0777);
            break;
        }
    }
    std::fclose(status);
    return mask;
}

// Without /proc, read at start-up, before main and so before any thread runs.
const mode_t StartUpUmask = [] {
    if (const auto mask = UmaskFromStatus()) {
        return *mask;
    }
    const mode_t current = ::umask(0);
    ::umask(current);
    return current;
}();

// The rename would put a file in place of a device node, a FIFO or an empty
// folder (as root even /dev/full); only a file or a link is ever replaced.
void RefuseAllButFiles(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) {
        return;
    }
    const char* kind = S_ISDIR(info.st_mode)                            ? "a folder"
                       : S_ISFIFO(info.st_mode)                         ? "a FIFO"
                       : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? "a device"
                                                                        : "a special file";
    throw IOException("Could not replace '" + path.string() + "': it is " + kind + ", not a regular file",
                      std::error_code(S_ISDIR(info.st_mode) ? EISDIR : EINVAL, std::generic_category()));
}

// mkostemp's alphabet and length, so a recycled file's temporary name is one
// IsTemporaryName and RemoveTemporaryFiles know.
std::string UniqueSuffix() {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::uint8_t random[6] = {};
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        return {};
    }
    std::string suffix;
    for (const std::uint8_t byte : random) {
        suffix += Alphabet[byte % (sizeof Alphabet - 1)];
    }
    return suffix;
}

// Moves `recycle` to a fresh temporary name beside `path` and opens it
// emptied; an invalid descriptor when it cannot be used, with `recycle` left
// where it was or, when it was moved but proved unfit, deleted (its caller
// was going to delete it anyway).
UniqueFd TakeOver(const std::filesystem::path& recycle, const std::filesystem::path& folder,
                  const std::filesystem::path& path, std::filesystem::path& temporary) {
    const std::filesystem::path recycleFolder = recycle.has_parent_path() ? recycle.parent_path() : ".";
    if (recycleFolder != folder || recycle == path) {
        return UniqueFd();
    }
    for (int attempt = 0; attempt < 4; ++attempt) {
        const std::string suffix = UniqueSuffix();
        if (suffix.empty()) {
            return UniqueFd();
        }
        temporary = folder / ("." + path.filename().string() + TemporaryInfix + suffix);
        // NOREPLACE: a file planted at the name is never overwritten.
        if (::renameat2(AT_FDCWD, recycle.c_str(), AT_FDCWD, temporary.c_str(), RENAME_NOREPLACE) == 0) {
            break;
        }
        if (errno != EEXIST) {
            return UniqueFd();
        }
        temporary.clear();
    }
    if (temporary.empty()) {
        return UniqueFd();
    }
    // O_NOFOLLOW refuses a link; one link only, or the write would change
    // another name's file too.
    UniqueFd file(::open(temporary.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (!file.Valid() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1 ||
        ::ftruncate(file.Get(), 0) != 0) {
        file = UniqueFd();
        ::unlink(temporary.c_str());
        temporary.clear();
    }
    return file;
}

// The temporary file a write fills: the recycled one when it can serve, else
// a new one.
UniqueFd OpenTemporary(const std::filesystem::path& path, const std::filesystem::path& folder,
                       const WriteOptions& options, std::filesystem::path& temporary) {
    if (options.Recycle) {
        if (UniqueFd taken = TakeOver(*options.Recycle, folder, path, temporary); taken.Valid()) {
            return taken;
        }
    }
    // mkostemp opens with O_CREAT|O_EXCL, which never follows a link standing
    // at the name, and its name cannot be guessed in advance.
    std::string pattern = (folder / ("." + path.filename().string() + TemporaryInfix + "XXXXXX")).string();
    UniqueFd file(mkostemp(pattern.data(), O_CLOEXEC));
    temporary = pattern;
    if (!file.Valid()) {
        Fail("create a temporary file for", path, errno);
    }
    return file;
}

} // namespace

unsigned ProcessUmask() {
    return StartUpUmask;
}

int RemoveTemporaryFiles(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    constexpr std::size_t Tail = std::char_traits<char>::length(TemporaryInfix) + 6;
    int removed = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error),
         end;
         !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code kindError;
        if (name.size() <= 1 + Tail || it->is_directory(kindError)) {
            continue;
        }
        if (IsTemporaryName(name, std::string_view(name).substr(1, name.size() - 1 - Tail))) {
            std::error_code removeError;
            removed += fs::remove(it->path(), removeError) ? 1 : 0;
        }
    }
    return removed;
}

bool IsTemporaryName(std::string_view name, std::string_view targetName) {
    const std::string_view infix = TemporaryInfix;
    // mkostemp's six characters.
    constexpr std::size_t Unique = 6;
    return name.size() == 1 + targetName.size() + infix.size() + Unique && name.front() == '.' &&
           name.substr(1, targetName.size()) == targetName &&
           name.substr(1 + targetName.size(), infix.size()) == infix;
}

void Write(const std::filesystem::path& path, const std::function<void(Output&)>& produce,
           const WriteOptions& options) {
    ThrowIfCanceled(options);
    RefuseAllButFiles(path);
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::filesystem::path temporary;
    UniqueFd file = OpenTemporary(path, folder, options, temporary);
    try {
        const mode_t mask = options.ExactMode ? 0 : StartUpUmask;
        if (::fchmod(file.Get(), static_cast<mode_t>(options.NewFileMode) & ~mask & 07777) != 0) {
            Fail("set the permissions of", temporary, errno);
        }
        FileOutput output(file.Get(), temporary, options);
        produce(output);
        if (options.NotBeforeNs) {
            KeepAfter(file.Get(), *options.NotBeforeNs, temporary);
        }
        if (::fsync(file.Get()) != 0) {
            Fail("flush", temporary, errno);
        }
        if (::close(file.Release()) != 0) {
            Fail("close", temporary, errno);
        }
        ThrowIfCanceled(options);
        if (std::rename(temporary.c_str(), path.c_str()) != 0) {
            Fail("replace", path, errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The rename itself must reach the disk, or a power loss could bring back
    // the old name. The new file is in place by now, so a folder that cannot
    // be flushed does not make the write a failure.
    if (options.FolderFlushedByNextWrite) {
        return;
    }
    UniqueFd directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Valid()) {
        ::fsync(directory.Get());
    }
}

void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                   const WriteOptions& options) {
    Write(
        path, [bytes](Output& output) { output.Append(bytes); }, options);
}

void SyncFolder(const std::filesystem::path& folder) {
    UniqueFd directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.Valid()) {
        Fail("open the folder", folder, errno);
    }
    // Some file systems cannot flush a folder and say so with EINVAL.
    if (::fsync(directory.Get()) != 0 && errno != EINVAL) {
        Fail("flush the folder", folder, errno);
    }
}

} // namespace Corvane::DataManagement::AtomicFile
