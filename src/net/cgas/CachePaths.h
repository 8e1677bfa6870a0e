#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where the content client keeps its files: one folder under the game's
// persistent folder holding each resource's data file (named by its id, an id
// with "/" in subfolders), the meta record beside it (id + ".cvm"), the
// coordinator's hosts ("coord") and the migration's marker.
namespace Corvane::CGAS::CachePaths {

inline constexpr std::string_view CachedFolderName = "cgas_cache";
inline constexpr std::string_view CorvaneMetaFormat = ".cvm";
inline constexpr std::string_view CoordCacheFileName = "coord";
inline constexpr std::string_view MigrationFlagName = "migrated_to_binary";

inline std::filesystem::path CacheFolder(const std::filesystem::path& persistentFolder) {
    return persistentFolder / CachedFolderName;
}

// None for an id that would leave the cache folder: empty, absolute, with a
// backslash, a colon, or an empty, "." or ".." step.
std::optional<std::string> PathProblem(std::string_view id);

inline std::filesystem::path GetMetaPath(const std::filesystem::path& resourcePath) {
    std::filesystem::path meta = resourcePath;
    meta += CorvaneMetaFormat;
    return meta;
}

// The meta path's file name with every ".cvm" removed.
std::string GetResourceIdByMetaPath(const std::filesystem::path& metaPath);

} // namespace Corvane::CGAS::CachePaths
