#pragma once

#include "daily_challenge/content/cache/DailyChallengeLocalPath.h"
#include "daily_challenge/content/records/DailyChallengeBackendDataModel.h"

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::DailyChallenge {

// The packs shipped with the game, settings/DailyChallengeLocalContentSettings.json:
// a reply of the catalogue's form (months, pack files with their CRC-32,
// the repeatable flag; no hosts), the platform and subfolder of the packs.
struct DailyChallengeLocalContentSettings {
    static constexpr std::string_view FileName = "DailyChallengeLocalContentSettings.json";

    DailyChallengeBackendResponseModel Response;
    DailyChallengeBackendPlatform Platform = DailyChallengeBackendPlatform::android;
    std::string Subfolder;

    nlohmann::json ToJson() const;
    // None for a text that is no such object (reported: parse_error). The
    // reply's look-ups are prepared.
    static std::optional<DailyChallengeLocalContentSettings> FromJsonText(std::string_view text);
    // From settings/ under `assets`; none without the file (not reported:
    // a game may ship no packs).
    static std::optional<DailyChallengeLocalContentSettings> Read(const std::filesystem::path& assets);
};

} // namespace Corvane::Tallyrun::DailyChallenge
