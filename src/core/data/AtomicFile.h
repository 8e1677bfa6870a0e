#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

// Whole-file replacement that survives a crash at any moment.
namespace Corvane::DataManagement::AtomicFile {

// Writes `bytes` to a fresh temporary file beside `path`, flushes it to the
// disk, renames it over `path` and flushes the folder, so that after a kill
// or power loss at any point the file holds either its old or its new
// content, never a mix. The folder must exist. Throws IOException on any
// failure, leaving the old file (or its absence) untouched and no temporary
// file behind.
void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The temporary files of WriteAllBytes are hidden files named after their
// target with this infix (".name.tmp-XXXXXX"); a crash can leave one behind.
inline constexpr const char* TemporaryInfix = ".tmp-";

} // namespace Corvane::DataManagement::AtomicFile
