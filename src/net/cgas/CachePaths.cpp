/*
 * Judges a resource id by its text alone, without touching the disk, and turns a meta file's path
 * back into a name.
 */
#include "net/cgas/CachePaths.h"

namespace Corvane::CGAS::CachePaths {

// No value means the id is usable; a returned message means it is refused.
std::optional<std::string> PathProblem(std::string_view id) {
    const bool unsafe = id.empty() || id.front() == '/' || id.find('\\') != std::string_view::npos ||
                        id.find(':') != std::string_view::npos;
    if (!unsafe) {
        std::size_t start = 0;
        // The bound includes the end, so a trailing slash shows up as an empty step: "a/" gives
        // "a", then "" at 2, and is refused.
        while (start <= id.size()) {
            const std::size_t end = std::min(id.find('/', start), id.size());
            const std::string_view step = id.substr(start, end - start);
            if (step.empty() || step == "." || step == "..") {
                return "Resource id is not a relative path inside the cache";
            }
            start = end + 1;
        }
        return std::nullopt;
    }
    return "Resource id is not a relative path inside the cache";
}

std::string GetResourceIdByMetaPath(const std::filesystem::path& metaPath) {
    std::string name = metaPath.filename().string();
    // Each search restarts at the front, so a match formed by an erase goes too: ".c.cvmvm"
    // becomes ".cvm", then empty.
    for (std::size_t at = name.find(CorvaneMetaFormat); at != std::string::npos;
         at = name.find(CorvaneMetaFormat)) {
        name.erase(at, CorvaneMetaFormat.size());
    }
    return name;
}

} // namespace Corvane::CGAS::CachePaths
