/*
 * Reads and writes the module's files through the given disk and turns the exceptions it catches
 * into reports. Reading separates a missing file, an empty one, one that throws and one whose
 * content fails the disk's check; writing first makes sure of the folder. A failed read reaches
 * the caller as no value, a failed write not at all.
 */
#include "avatars/core/AvatarsFileUtil.h"

#include "avatars/core/AvatarsAnalytics.h"
#include "core/data/InvalidDataException.h"
#include "records/save/IDiskOperations.h"

#include <exception>
#include <string>
#include <system_error>

namespace Corvane::Avatars::AvatarsFileUtil {

namespace fs = std::filesystem;

std::optional<std::vector<std::uint8_t>> ReadAllBytes(Disk& disk, const fs::path& folder,
                                                      std::string_view fileName) {
    const std::string path = (folder / fileName).string();
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = disk.TryRead(path);
    } catch (const DataManagement::InvalidDataException&) {
        // An empty file holds nothing worth keeping.
        AvatarsAnalytics::SendGameHandledException(fileName, "no_data");
        return std::nullopt;
    } catch (const std::exception&) {
        AvatarsAnalytics::SendGameHandledException(fileName, "read_exception");
        disk.SetAside(path);
        return std::nullopt;
    }
    // A missing file gives no bytes and no exception, so it skips this check and returns empty
    // without a report.
    if (bytes && !disk.Checks(path, *bytes)) {
        AvatarsAnalytics::SendGameHandledException(fileName, "parse_error");
        disk.SetAside(path);
        return std::nullopt;
    }
    return bytes;
}

void WriteFile(Disk& disk, const fs::path& folder, std::string_view fileName,
               std::vector<std::uint8_t> bytes) {
    if (!CheckDirectory(folder)) {
        return;
    }
    try {
        // The catch covers only what Write throws during the call; a failure in work the disk has
        // queued for later does not reach it.
        disk.Write((folder / fileName).string(), std::move(bytes));
    } catch (const std::exception&) {
        AvatarsAnalytics::SendGameHandledException(fileName, "write_exception");
    }
}

void SetAside(Disk& disk, const fs::path& folder, std::string_view fileName) {
    disk.SetAside((folder / fileName).string());
}

bool CheckDirectory(const fs::path& folder) {
    std::error_code error;
    // create_directories returns false when the folder already exists, so the last test accepts
    // one that appeared between the first two steps. The error code keeps file system errors from
    // being thrown.
    if (fs::is_directory(folder, error) || fs::create_directories(folder, error) ||
        fs::is_directory(folder, error)) {
        return true;
    }
    AvatarsAnalytics::SendGameHandledException("com.corvane.avatars", "write_exception", std::nullopt,
                                               "Can't create module directory");
    return false;
}

} // namespace Corvane::Avatars::AvatarsFileUtil
