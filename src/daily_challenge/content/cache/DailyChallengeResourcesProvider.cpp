/*
 * Turns a date and an asset name into the asset's bytes. ReadChecked asks the data controller
 * which pack the date uses, requires the cache manager to have it both listed and on disk,
 * compares its CRC and only then opens it through the static GetResourceBytes. Both date-based
 * getters go through ReadChecked and differ in how they unfold its nested optional.
 */
#include "daily_challenge/content/cache/DailyChallengeResourcesProvider.h"

#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "storage/packages/CVRPackageParser.h"
#include "storage/packages/HashValue.h"

namespace Corvane::Tallyrun::DailyChallenge {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

DailyChallengeResourcesProvider::DailyChallengeResourcesProvider(DailyChallengeDataController& data,
                                                                 DailyChallengeCacheManager& cache)
    : _data(data), _cache(cache) {}

std::optional<std::string> DailyChallengeResourcesProvider::GetResourceString(const Core::DateTime& date,
                                                                              std::string_view assetName) {
    const std::optional<std::optional<Bytes>> read = ReadChecked(date, assetName);
    if (!read) {
        return std::nullopt;
    }
    // The outer optional tells whether the pack was usable, the inner one whether an asset came
    // out of it; only the second case becomes an empty string.
    return *read ? std::string((*read)->begin(), (*read)->end()) : std::string();
}

std::optional<Bytes> DailyChallengeResourcesProvider::GetResourceBytes(const Core::DateTime& date,
                                                                       std::string_view assetName) {
    std::optional<std::optional<Bytes>> read = ReadChecked(date, assetName);
    // Both kinds of none fall together here, so a caller cannot tell a missing pack from a missing
    // asset.
    return read ? std::move(*read) : std::nullopt;
}

std::optional<Bytes> DailyChallengeResourcesProvider::GetResourceBytes(const fs::path& filePathName,
                                                                       std::uint32_t assetHash,
                                                                       std::uint32_t) {
    CVR::CVRPackageParser parser;
    if (!parser.Initialize(filePathName)) {
        return std::nullopt;
    }
    return parser.TryGetResourceBytes(assetHash);
}

std::optional<std::optional<Bytes>> DailyChallengeResourcesProvider::ReadChecked(const Core::DateTime& date,
                                                                                 std::string_view assetName) {
    const std::optional<DailyChallengeBackendFileModel> file =
        _data.GetFileByDateWithRepeatableReplacement(date);
    if (!file || !_cache.IsFileAndDataExists(&*file)) {
        return std::nullopt;
    }
    const std::optional<fs::path> path = _cache.GetPath(DailyChallengeCacheManager::FileName(*file));
    if (!path) {
        return std::nullopt;
    }
    const std::optional<std::uint32_t> crc = DailyChallengeCacheManager::FileCrc(*path);
    // A pack that cannot be read is left on disk; only a CRC that was computed and differs leads
    // to deletion.
    if (!crc) {
        return std::nullopt;
    }
    if (*crc != file->Crc) {
        DailyChallengeAnalytics::SendGameHandledException(
            "ResourceManager", GameHandledException::read_exception, path->string(), "crc is invalid");
        // Once the file is gone, the next read stops at IsFileAndDataExists, so the event is not
        // repeated for it. When the deletion fails, no event is raised.
        if (_cache.DeleteFile(*file)) {
            _fileInvalidated();
        }
        return std::nullopt;
    }
    // The result is wrapped in an outer optional that holds a value even when the inner one is
    // empty.
    return GetResourceBytes(*path, CVR::HashValue::Hash(assetName), file->Crc);
}

} // namespace Corvane::Tallyrun::DailyChallenge
