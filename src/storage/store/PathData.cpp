/*
 * Splits a path into folder and file name purely as text, without touching the disk, and answers
 * an unusable path with an empty optional rather than an exception.
 */
#include "storage/store/PathData.h"

#include <filesystem>

namespace Corvane::LocalDataStorage {

PathData PathData::Create(std::string_view fullPath) {
    const std::filesystem::path path{std::string(fullPath)};
    return PathData{std::string(fullPath), path.parent_path().string(), path.filename().string()};
}

std::optional<PathData> PathProcessor::TryCreatePathData(std::string_view fullPath) {
    if (fullPath.empty() || fullPath.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    try {
        PathData data = PathData::Create(fullPath);
        // For "/dir/.." the last part is "..", which is not empty, so the dot names need tests of
        // their own.
        if (data.PathToDirectory.empty() || data.FileName.empty() || data.FileName == "." ||
            data.FileName == "..") {
            return std::nullopt;
        }
        return data;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Corvane::LocalDataStorage
