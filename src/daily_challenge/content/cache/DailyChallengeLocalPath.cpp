/*
 * Builds the folder of the shipped packs from a base folder, a platform name and an optional
 * subfolder. The streaming-assets variant only works out its base folder and leaves the rest to
 * GetSettingsContentPath, so both treat a subfolder alike.
 */
#include "daily_challenge/content/cache/DailyChallengeLocalPath.h"

#include "core/data/ContainedPath.h"
#include "daily_challenge/core/Constants.h"

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeLocalPath {

namespace fs = std::filesystem;

std::string_view PlatformName(DailyChallengeBackendPlatform platform) {
    return platform == DailyChallengeBackendPlatform::ios ? "ios" : "android";
}

std::optional<fs::path> GetSettingsContentPath(const fs::path& settingsPath,
                                               DailyChallengeBackendPlatform platform,
                                               std::string_view subfolder) {
    const fs::path folder = settingsPath / PlatformName(platform);
    // An empty subfolder means the platform folder itself and is answered before ContainedPath is
    // asked. For android and a subfolder "a" the result is settingsPath/android/a.
    if (subfolder.empty()) {
        return folder;
    }
    return DataManagement::ContainedPath(folder, subfolder);
}

std::optional<fs::path> GetStreamingAssetsContentPath(const fs::path& assets,
                                                      DailyChallengeBackendPlatform platform,
                                                      std::string_view subfolder) {
    return GetSettingsContentPath(assets / Constants::StreamingPacksFolder / Constants::PackageId, platform,
                                  subfolder);
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeLocalPath
