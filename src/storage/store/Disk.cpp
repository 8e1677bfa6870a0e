/*
 * Finds the free bytes for a path, through the injected query if there is one and the file system
 * otherwise. Failure comes back as no value, which a caller must keep apart from zero.
 */
#include "storage/store/Disk.h"

#include <filesystem>
#include <limits>

namespace Corvane::LocalDataStorage {

Disk::Disk(Query query) : _query(std::move(query)) {}

std::optional<std::int64_t> Disk::GetAvailableBytes(const std::string& path) const {
    try {
        return _query ? _query(path) : FileSystemAvailableBytes(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::int64_t> Disk::FileSystemAvailableBytes(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path probe = path.empty() ? fs::current_path(error) : fs::path(path);
    // The file itself may not exist (yet, or any more): ask its folder.
    while (!probe.empty() && !fs::exists(probe, error)) {
        // For "/data/a/b.sav" with only "/data" present, the probe climbs to "/data/a" and then
        // "/data".
        const fs::path parent = probe.parent_path();
        // A root is its own parent; without this stop the loop might not end.
        if (parent == probe) {
            break;
        }
        probe = parent;
    }
    const fs::space_info info = fs::space(probe.empty() ? fs::path(".") : probe, error);
    if (error || info.available == static_cast<std::uintmax_t>(-1)) {
        return std::nullopt;
    }
    // A figure above the limit could turn negative in the cast.
    const auto limit = static_cast<std::uintmax_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(info.available > limit ? limit : info.available);
}

} // namespace Corvane::LocalDataStorage
