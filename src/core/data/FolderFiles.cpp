#include "core/data/FolderFiles.h"

#include "core/data/IOException.h"
#include "core/data/RegularFile.h"

#include <system_error>

namespace Corvane::DataManagement::FolderFiles {

Bytes ReadAll(const std::filesystem::path& path) {
    return RegularFile::ReadAll(path, RegularFile::Limits::SavedFile);
}

void DeleteAllFiles(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        throw IOException("Could not list the folder '" + folder.string() + "': " + error.message());
    }
    for (const auto& entry : entries) {
        std::error_code kindError;
        if (entry.is_directory(kindError)) {
            continue;
        }
        std::filesystem::remove(entry.path(), error);
        if (error) {
            throw IOException("Could not delete '" + entry.path().string() + "': " + error.message());
        }
    }
}

void DeleteIfExists(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) {
        throw IOException("Could not delete '" + path.string() + "': " + error.message());
    }
}

} // namespace Corvane::DataManagement::FolderFiles
