#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Reads one resource of a saved `.cvr` package, "packages-save/<type>_<id>"
// under the downloadable root, by the hash of its name. Keeps nothing
// between calls. A package that is not there, or lacks the resource,
// answers none without a word; a damaged one is reported as read_exception
// (object "package_<type>_<id>") and answers none. Main thread.
namespace Corvane::Tallyrun::Events::Core::CvrReader {

std::optional<std::vector<std::uint8_t>> GetBytesReal(std::uint32_t packageType, std::uint32_t packageId,
                                                      std::uint32_t hash);
inline std::optional<std::vector<std::uint8_t>> GetBytes(std::uint32_t packageType, std::uint32_t packageId,
                                                         std::uint32_t hash) {
    return GetBytesReal(packageType, packageId, hash);
}
// The bytes as UTF-8 text; "" when there are none.
std::string GetString(std::uint32_t packageType, std::uint32_t packageId, std::uint32_t hash);

} // namespace Corvane::Tallyrun::Events::Core::CvrReader
