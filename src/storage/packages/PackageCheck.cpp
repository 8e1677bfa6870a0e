/*
 * Parses the package's tables and then extracts each listed resource once, discarding the bytes;
 * the first step that fails decides which reason comes back.
 */
#include "storage/packages/PackageCheck.h"

#include "storage/packages/SimpleCvrPackageParser.h"

namespace Corvane::CVR {

std::optional<std::string> FindPackageFault(std::span<const std::uint8_t> bytes) {
    SimpleCvrPackageParser parser;
    if (!parser.Initialize(bytes)) {
        return "not a content package";
    }
    for (const CVRResourceHeader& header : parser.ResourceHeaders()) {
        if (!parser.TryGetResourceBytes(header.hash_name)) {
            return "a resource of the package cannot be read";
        }
    }
    return std::nullopt;
}

} // namespace Corvane::CVR
