#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::LocalDataStorage {

// A saved file's path as the caller gave it, split into its folder and its
// last part; the copies of the file are named after FileName in that folder.
struct PathData {
    std::string FullPath;
    std::string PathToDirectory;
    std::string FileName;

    // Splits without checks.
    static PathData Create(std::string_view fullPath);

    bool operator==(const PathData&) const = default;
};

namespace PathProcessor {

// None for an empty path, a path with a NUL character, or one that has no
// folder part or no file-name part ("name", "/dir/"): such a path cannot
// name copies beside each other.
std::optional<PathData> TryCreatePathData(std::string_view fullPath);
} // namespace PathProcessor

} // namespace Corvane::LocalDataStorage
