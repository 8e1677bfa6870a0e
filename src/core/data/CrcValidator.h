#pragma once

#include "core/tasks/Task.h"

#include <cstdint>
#include <filesystem>

namespace Corvane::DataManagement {

// Whether a file's CRC-32 is the expected one. A file that cannot be read
// is an error (IOException), not a mismatch.
namespace CrcValidator {

// Reads and compares on a worker thread.
Core::Tasks::Task<bool> IsFileValidAsync(const std::filesystem::path& filePath, std::uint32_t validCrc);
// Blocks until the worker is done; needs no dispatcher turn, so the main
// thread may call it.
bool IsFileValid(const std::filesystem::path& filePath, std::uint32_t validCrc);
} // namespace CrcValidator

} // namespace Corvane::DataManagement
