#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/data/UniqueFd.h"

// Reading files that someone else may have placed: a shared or downloaded
// folder can hold a link to /dev/zero, a FIFO that never answers or a file far
// larger than any the program writes. Every read of a saved copy, a level,
// a meta or version file or a package goes through here.
namespace Corvane::DataManagement::RegularFile {

// Opens `path` for reading without following a link in its last step and
// without waiting for a writer (a FIFO); anything but a regular file is
// refused. Throws IOException naming the path.
UniqueFd Open(const std::filesystem::path& path);

// The whole content of `path`, opened as Open does. A file larger than
// `maxBytes` is refused without reading more than `maxBytes` + 1 bytes.
// Throws IOException.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path, std::size_t maxBytes);

} // namespace Corvane::DataManagement::RegularFile
