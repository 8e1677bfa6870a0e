/*
 * Joins a key to a folder after checking the key's text alone, without looking at the disk.
 */
#include "core/data/ContainedPath.h"

namespace Corvane::DataManagement {

std::optional<std::filesystem::path> ContainedPath(const std::filesystem::path& folder,
                                                   std::string_view key) {
    const std::filesystem::path relative(key);
    if (key.empty() || relative.is_absolute() || relative.has_root_path()) {
        return std::nullopt;
    }
    // Whole parts are compared, so "a/../b" is refused although it would end inside the folder,
    // while "a..b" passes.
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    return folder / relative;
}

} // namespace Corvane::DataManagement
