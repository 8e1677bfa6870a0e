#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// File helpers of the package tooling; files are written through the core's
// AtomicFile.
namespace Corvane::CVR::Detail {

// Throws IOException naming the path.
std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);
// Makes the folder and its parents. Throws IOException naming the path.
void CreateDirectories(const std::filesystem::path& path);

// destination's full path textually followed by `relative` (which brings its
// own "/"), normalised; none when the result is not strictly inside the
// destination, so a listed path cannot reach outside it.
std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& destination,
                                                   std::string_view relative);

} // namespace Corvane::CVR::Detail
