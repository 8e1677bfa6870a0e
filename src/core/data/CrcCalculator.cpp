/*
 * Computes zlib's CRC-32 over memory or over a file read in pieces. The routes meet in Append: the
 * memory overloads start it at 0, and ReadFileCrc carries its result from one read to the next.
 * GetCrcAsync runs ReadFileCrc on a worker, and the path overload of GetCrc waits for that task.
 */
#include "core/data/CrcCalculator.h"

#include "base/Exceptions.h"
#include "core/data/IOException.h"
#include "core/data/UniqueFd.h"
#include "core/tasks/WorkerTasks.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <zlib.h>

namespace Corvane::DataManagement {

std::uint32_t CrcCalculator::ReadFileCrc(const std::filesystem::path& filePath,
                                         const Core::Tasks::CancellationToken& token) {
    UniqueFd file(open(filePath.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid()) {
        throw IOException("Could not open '" + filePath.string() + "': " + std::strerror(errno));
    }
    std::vector<std::uint8_t> buffer(BufferSizeInBytes);
    std::uint32_t crc = 0;
    for (;;) {
        // An interrupted read comes back here through `continue`, so a cancelled token is also
        // noticed before the retry.
        token.ThrowIfCancellationRequested();
        const ssize_t n = read(file.Get(), buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw IOException("Could not read '" + filePath.string() + "': " + std::strerror(errno));
        }
        // Zero means end of file; for an empty file that is the first read, and the starting 0 is
        // returned.
        if (n == 0) {
            return crc;
        }
        crc = Append(crc, std::span(buffer.data(), static_cast<std::size_t>(n)));
    }
}

std::uint32_t CrcCalculator::Append(std::uint32_t crc, std::span<const std::uint8_t> data) {
    uLong value = crc;
    // An empty span must not reach zlib: its pointer may be null, and crc32 answers null with its
    // initial value, losing the running CRC.
    while (!data.empty()) {
        // zlib takes the length as a uInt, so with 32 bits a span of 5,000,000,000 bytes goes in
        // as 4,294,967,295 and then 705,032,705.
        const std::size_t piece = std::min<std::size_t>(data.size(), UINT_MAX);
        value = crc32(value, data.data(), static_cast<uInt>(piece));
        data = data.subspan(piece);
    }
    return static_cast<std::uint32_t>(value);
}

std::uint32_t CrcCalculator::GetCrc(std::span<const std::uint8_t> data) {
    return Append(0, data);
}

std::uint32_t CrcCalculator::GetCrc(const std::vector<std::uint8_t>* data) {
    if (data == nullptr) {
        throw Base::ArgumentNullException("data");
    }
    return GetCrc(std::span<const std::uint8_t>(*data));
}

Core::Tasks::Task<std::uint32_t>
CrcCalculator::GetCrcAsync(const std::filesystem::path& filePath,
                           Core::Tasks::CancellationToken cancellationToken) {
    // The path and token are captured by copy because the task can outlive the caller's arguments.
    return Core::Tasks::RunOnWorker(
        [filePath, cancellationToken] { return ReadFileCrc(filePath, cancellationToken); });
}

std::uint32_t CrcCalculator::GetCrc(const std::filesystem::path& filePath) {
    const auto task = GetCrcAsync(filePath, Core::Tasks::CancellationToken::None());
    task.Wait();
    return task.Result();
}

} // namespace Corvane::DataManagement
