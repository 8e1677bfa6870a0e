#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// Where the shipped month packs lie among the game's shipped files.
namespace Corvane::Tallyrun::DailyChallenge {

enum class DailyChallengeBackendPlatform { android = 0, ios = 1 };

namespace DailyChallengeLocalPath {

std::string_view PlatformName(DailyChallengeBackendPlatform platform);
// `assets`/Corvane/com.corvane.dailychallenge/<platform>[/<subfolder>];
// none for a subfolder that would leave that folder.
std::optional<std::filesystem::path> GetStreamingAssetsContentPath(const std::filesystem::path& assets,
                                                                   DailyChallengeBackendPlatform platform,
                                                                   std::string_view subfolder);
// `settingsPath`/<platform>[/<subfolder>], the same way.
std::optional<std::filesystem::path> GetSettingsContentPath(const std::filesystem::path& settingsPath,
                                                            DailyChallengeBackendPlatform platform,
                                                            std::string_view subfolder);

} // namespace DailyChallengeLocalPath
} // namespace Corvane::Tallyrun::DailyChallenge
