#include "core/data/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/data/IOException.h"
#include "core/data/UniqueFd.h"

namespace Corvane::DataManagement::AtomicFile {

namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error) {
    throw IOException(std::string("Could not ") + what + " '" + path.string() + "': " + std::strerror(error));
}

void WriteFully(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("write", path, errno);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
}

// mkostemp makes its file readable by the owner only; the target should get
// the permissions any newly created file gets (0666 less the umask). The
// umask is read once, on first use, as it can only be read by setting it.
mode_t NewFileMode() {
    static const mode_t mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

} // namespace

void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string pattern = (folder / ("." + path.filename().string() + TemporaryInfix + "XXXXXX")).string();
    UniqueFd file(mkostemp(pattern.data(), O_CLOEXEC));
    if (!file.Valid()) {
        Fail("create a temporary file for", path, errno);
    }
    const std::filesystem::path temporary = pattern;
    try {
        if (::fchmod(file.Get(), NewFileMode()) != 0) {
            Fail("set the permissions of", temporary, errno);
        }
        WriteFully(file.Get(), bytes, temporary);
        if (::fsync(file.Get()) != 0) {
            Fail("flush", temporary, errno);
        }
        if (::close(file.Release()) != 0) {
            Fail("close", temporary, errno);
        }
        if (std::rename(temporary.c_str(), path.c_str()) != 0) {
            Fail("replace", path, errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The rename itself must reach the disk, or a power loss could bring back the old name.
    UniqueFd directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Valid()) {
        ::fsync(directory.Get());
    }
}

} // namespace Corvane::DataManagement::AtomicFile
