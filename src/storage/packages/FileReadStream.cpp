/*
 * Opens a package file, takes its size once from the open descriptor, and then serves seeks and
 * reads through stdio while tracking the position itself. Failed system calls become IOException
 * with the text of errno.
 */
#include "storage/packages/FileReadStream.h"

#include "core/data/RegularFile.h"
#include "storage/packages/PackageErrors.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace Corvane::CVR {

std::unique_ptr<FileReadStream> FileReadStream::Open(const std::filesystem::path& path) {
    // A package may come from a downloaded folder: never through a link, and
    // never waiting on a FIFO.
    DataManagement::UniqueFd fd = DataManagement::RegularFile::Open(path);
    struct stat info {};
    if (fstat(fd.Get(), &info) != 0) {
        // errno is copied first, because building the message may overwrite it.
        const int error = errno;
        throw IOException("Could not read the size of '" + path.string() + "': " + std::strerror(error));
    }
    std::unique_ptr<std::FILE, FileCloser> file(fdopen(fd.Get(), "rb"));
    if (!file) {
        const int error = errno;
        throw IOException("Could not open '" + path.string() + "': " + std::strerror(error));
    }
    // The FILE owns the descriptor from here on; without the release it would be closed twice. If
    // fdopen fails, fd still owns it and closes it.
    fd.Release();
    return std::unique_ptr<FileReadStream>(new FileReadStream(std::move(file), info.st_size));
}

void FileReadStream::SetPosition(std::int64_t position) {
    if (position < 0) {
        throw IOException("An attempt was made to move the position before the beginning of the stream.");
    }
    if (fseeko(_file.get(), static_cast<off_t>(position), SEEK_SET) != 0) {
        const int error = errno;
        throw IOException(std::string("Seek failed: ") + std::strerror(error));
    }
    _position = position;
}

std::size_t FileReadStream::Read(std::span<std::uint8_t> buffer) {
    if (buffer.empty()) {
        return 0;
    }
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), _file.get());
    // A short count without a stream error is the end of the file and is returned as a normal
    // result.
    if (got < buffer.size() && std::ferror(_file.get())) {
        const int error = errno;
        // Cleared so that a later short read at the end of the file is not taken for this error.
        std::clearerr(_file.get());
        throw IOException(std::string("Read failed: ") + std::strerror(error));
    }
    _position += static_cast<std::int64_t>(got);
    return got;
}

} // namespace Corvane::CVR
