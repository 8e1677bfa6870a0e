/*
 * Opens a path, checks on the open descriptor that it is a regular file, and reads it into memory
 * up to a byte limit. The throwing calls and the result-returning ones share the same open and
 * read steps; the latter catch the IOException and turn its error code into a ReadFailure. The
 * codes attached to the exceptions are therefore part of the contract between the two halves.
 */
#include "core/data/RegularFile.h"

#include "core/data/IOException.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane::DataManagement::RegularFile {

namespace {

// The generic category lets ReasonOf compare the errno value with std::errc constants.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw IOException("Could not " + what + " '" + path.string() + "': " + std::strerror(error),
                      std::error_code(error, std::generic_category()));
}

// O_NONBLOCK keeps the open of a FIFO without a writer from hanging; it has no effect on reading a
// regular file. The type is checked with fstat on the descriptor, not on the path, so the file
// checked is the file read even if the path is replaced meanwhile.
UniqueFd OpenWith(const std::filesystem::path& path, int linkFlag) {
    UniqueFd file(::open(path.c_str(), O_RDONLY | linkFlag | O_NONBLOCK | O_CLOEXEC));
    if (!file.Valid()) {
        // ELOOP is what O_NOFOLLOW gives for a link.
        Fail(errno == ELOOP ? "open a link as" : "open", path, errno);
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        Fail("read the status of", path, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        throw IOException("Could not read '" + path.string() + "': it is not a regular file.",
                          std::make_error_code(std::errc::invalid_argument));
    }
    return file;
}

std::vector<std::uint8_t> ReadOpened(const UniqueFd& file, const std::filesystem::path& path,
                                     std::size_t maxBytes) {
    struct stat info {};
    const bool sized = ::fstat(file.Get(), &info) == 0 && info.st_size > 0;
    // A size of 0 is not taken as empty, since some system files report 0 and still have content;
    // reading then starts with a 64 KB guess.
    const std::size_t hint = sized ? static_cast<std::size_t>(info.st_size) : std::size_t{64 * 1024};
    const auto tooLarge = [&] {
        return IOException("Could not read '" + path.string() + "': it is larger than " +
                               std::to_string(maxBytes) + " bytes.",
                           std::make_error_code(std::errc::file_too_large));
    };
    // Refused before a byte is read: a huge file would otherwise cost its
    // whole limit in memory and time first.
    if (sized && hint > maxBytes) {
        throw tooLarge();
    }
    // The size is only a hint (the file may change while it is read), so the
    // limit is checked against what is read: one byte more than allowed fails.
    std::vector<std::uint8_t> bytes(std::min(hint, maxBytes) + 1);
    std::size_t filled = 0;
    for (;;) {
        // A full buffer must be handled before the read, because a read of zero bytes returns 0
        // and would look like the end of the file. With a limit of 100000 and no known size, the
        // buffer goes from 65537 to 100001 bytes; filling that too proves the file too large.
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes) {
                throw tooLarge();
            }
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t count = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("read", path, errno);
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

// Folders, FIFOs and devices that do open arrive as invalid_argument from OpenWith, refused links
// as too_many_symbolic_link_levels. Codes not listed, such as a parent that is not a folder,
// become Failed and not Missing.
ReadFailure ReasonOf(const IOException& error) {
    const std::error_code code = error.Code();
    if (code == std::errc::no_such_file_or_directory) {
        return ReadFailure::Missing;
    }
    if (code == std::errc::file_too_large) {
        return ReadFailure::TooLarge;
    }
    if (code == std::errc::permission_denied) {
        return ReadFailure::PermissionDenied;
    }
    if (code == std::errc::invalid_argument || code == std::errc::too_many_symbolic_link_levels ||
        code == std::errc::is_a_directory || code == std::errc::no_such_device_or_address) {
        return ReadFailure::NotRegularFile;
    }
    return ReadFailure::Failed;
}

} // namespace

UniqueFd Open(const std::filesystem::path& path) {
    return OpenWith(path, O_NOFOLLOW);
}

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path, std::size_t maxBytes) {
    // The temporary descriptor lives until the whole expression ends, so it stays open during the
    // read.
    return ReadOpened(Open(path), path, maxBytes);
}

Base::Result<std::vector<std::uint8_t>, ReadFailure> TryReadAll(const std::filesystem::path& path,
                                                                std::size_t maxBytes, Links links) {
    try {
        return ReadOpened(OpenWith(path, links == Links::Refuse ? O_NOFOLLOW : 0), path, maxBytes);
    } catch (const IOException& e) {
        // Only IOException becomes a result; others, such as a failed allocation, still reach the
        // caller.
        return Base::Fail(ReasonOf(e), e.what(), std::current_exception());
    }
}

Base::Result<std::string, ReadFailure> TryReadText(const std::filesystem::path& path, std::size_t maxBytes,
                                                   Links links) {
    auto bytes = TryReadAll(path, maxBytes, links);
    if (!bytes) {
        return bytes.Error();
    }
    // The bytes are copied unchanged; whether they are valid UTF-8 is left to the caller.
    return std::string(bytes->begin(), bytes->end());
}

} // namespace Corvane::DataManagement::RegularFile
