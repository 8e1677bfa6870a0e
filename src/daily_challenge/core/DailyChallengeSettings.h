#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::DailyChallenge {

// The module's switches, assets/settings/DailyChallengeSettings.json. Keys
// that are missing or of the wrong kind keep these defaults.
struct DailyChallengeSettings {
    std::int32_t AppId = 0;
    bool UseStaticData = false;
    std::int32_t MonthBeforeInstallDate = 3;
    std::int32_t InstallDateYear = 2021;
    std::int32_t InstallDateMonth = 1;
    std::int32_t RequestTimeoutConfigs = 0;
    std::int32_t RequestServerTimeTimeout = 5;
    std::int32_t RequestTimeoutContent = 0;
    // The server link of the content service; shipped without a link, so the
    // module runs offline on its shipped content.
    std::string ServerLink = "dailychallenge";
    bool UseCustomImagesForDays = false;
    bool UseCustomCvr = false;
    std::string ClickSoundId;

    friend bool operator==(const DailyChallengeSettings&, const DailyChallengeSettings&) = default;

    // A text that is no JSON object is reported (handled exception, source
    // "DailyChallengeSettings", parse_error) and gives the defaults.
    static DailyChallengeSettings FromJsonText(std::string_view text);
    // settings/DailyChallengeSettings.json under `assets`; a missing file is
    // reported (no_file) and gives the defaults.
    static DailyChallengeSettings Read(const std::filesystem::path& assets);
};

} // namespace Corvane::Tallyrun::DailyChallenge
