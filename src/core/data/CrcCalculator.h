#pragma once

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Corvane::DataManagement {

// CRC-32 as zlib and gzip compute it (reflected polynomial 0xEDB88320,
// register starting at all ones, final complement).
namespace CrcCalculator {

inline constexpr std::int32_t BufferSizeInKilobytes = 512;
inline constexpr std::int32_t KilobytesToBytes = 1024;
inline constexpr std::int32_t BufferSizeInBytes = BufferSizeInKilobytes * KilobytesToBytes;

std::uint32_t GetCrc(std::span<const std::uint8_t> data);
// A null array is refused with ArgumentNullException("data").
std::uint32_t GetCrc(const std::vector<std::uint8_t>* data);

// Continues a finished CRC over further bytes: Append(GetCrc(a), b) is
// the CRC of a followed by b, and Append(0, a) the CRC of a.
std::uint32_t Append(std::uint32_t crc, std::span<const std::uint8_t> data);

// The CRC of the file's whole contents, read on a worker thread through
// one buffer of BufferSizeInBytes, so memory does not grow with the file.
// The CRC advances by the bytes each read actually gave, so a short read
// skips nothing. The token is checked before every read. The task faults
// with IOException for a file that cannot be opened or read, and ends
// cancelled once the token is. An empty file gives 0.
Core::Tasks::Task<std::uint32_t> GetCrcAsync(const std::filesystem::path& filePath,
                                             Core::Tasks::CancellationToken cancellationToken);

// The same read on the calling thread, for code that already runs on a
// worker. Throws IOException or OperationCanceledException.
std::uint32_t ReadFileCrc(const std::filesystem::path& filePath,
                          const Core::Tasks::CancellationToken& cancellationToken);

// Blocks the calling thread until the worker has read the whole file and
// rethrows its failure. Never needs the dispatcher, so the main thread may
// call it.
std::uint32_t GetCrc(const std::filesystem::path& filePath);
} // namespace CrcCalculator

} // namespace Corvane::DataManagement
