/*
 * Resolves the path a user typed to a file that can be read. A name that exists is returned
 * untouched; otherwise its backups are searched, those with both a parsable index and a readable
 * write time become candidates, and the newest is returned. When nothing qualifies the given path
 * comes back, so the caller's own read reports the missing file under the name the user knows.
 */
#include "tournaments/tools/TournamentsNewestCopy.h"

#include "storage/store/BackupNaming.h"
#include "storage/store/Backups.h"
#include "storage/store/PathData.h"
#include "storage/store/SortedBackups.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Tools {

std::string NewestCopy(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::exists(file, error)) {
        return file;
    }
    const auto pathData = LocalDataStorage::PathData::Create(file);
    std::vector<LocalDataStorage::BackupCopy> copies;
    for (auto& path : LocalDataStorage::Backups::FindBackups(pathData)) {
        const auto index = LocalDataStorage::BackupNaming::TryParseIndex(fs::path(path).filename().string(),
                                                                         pathData.FileName);
        // The write time counts from the file clock's epoch, so it serves only to compare copies
        // and is no Unix time. A copy whose time cannot be read is left out and does not end the
        // search.
        const auto written = fs::last_write_time(path, error);
        if (index && !error) {
            const auto ns =
                std::chrono::duration_cast<std::chrono::nanoseconds>(written.time_since_epoch()).count();
            copies.push_back({*index, std::move(path), static_cast<std::int64_t>(ns)});
        }
    }
    if (copies.empty()) {
        return file;
    }
    // The module keeps one backup.
    return LocalDataStorage::SortedBackups(std::move(copies), 1).Copies().back().Path;
}

} // namespace Corvane::Tallyrun::Tournaments::Tools
