#include "daily_challenge/core/DailyChallengeSettings.h"

#include <nlohmann/json.hpp>

#include "core/data/RegularFile.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

constexpr std::string_view Source = "DailyChallengeSettings";

template <class T>
void ReadKey(const nlohmann::json& object, const char* key, T& value) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (found->is_boolean()) {
            value = found->get<bool>();
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (found->is_string()) {
            value = found->get<std::string>();
        }
    } else if (found->is_number_integer()) {
        value = found->get<T>();
    }
}

} // namespace

DailyChallengeSettings DailyChallengeSettings::FromJsonText(std::string_view text) {
    DailyChallengeSettings settings;
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) {
        DailyChallengeAnalytics::SendGameHandledException(Source, GameHandledException::parse_error);
        return settings;
    }
    ReadKey(object, "appId", settings.AppId);
    ReadKey(object, "useStaticData", settings.UseStaticData);
    ReadKey(object, "monthBeforeInstallDate", settings.MonthBeforeInstallDate);
    ReadKey(object, "installDateYear", settings.InstallDateYear);
    ReadKey(object, "installDateMonth", settings.InstallDateMonth);
    ReadKey(object, "requestTimeoutConfigs", settings.RequestTimeoutConfigs);
    ReadKey(object, "requestServerTimeTimeout", settings.RequestServerTimeTimeout);
    ReadKey(object, "requestTimeoutContent", settings.RequestTimeoutContent);
    ReadKey(object, "serverLink", settings.ServerLink);
    ReadKey(object, "useCustomImagesForDays", settings.UseCustomImagesForDays);
    ReadKey(object, "useCustomCvr", settings.UseCustomCvr);
    ReadKey(object, "clickSoundId", settings.ClickSoundId);
    return settings;
}

DailyChallengeSettings DailyChallengeSettings::Read(const std::filesystem::path& assets) {
    auto text = DataManagement::RegularFile::TryReadText(assets / "settings" / "DailyChallengeSettings.json",
                                                         DataManagement::RegularFile::Limits::SettingsJson,
                                                         DataManagement::RegularFile::Links::Follow);
    if (!text) {
        DailyChallengeAnalytics::SendGameHandledException(Source, GameHandledException::no_file);
        return {};
    }
    return FromJsonText(*text);
}

} // namespace Corvane::Tallyrun::DailyChallenge
