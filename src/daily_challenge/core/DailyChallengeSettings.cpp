/*
 * Builds the module's settings by starting from the defaults and overwriting a member for each
 * JSON key that can be read. Read fetches the file's text and passes it to FromJsonText. Both
 * report a failure through analytics and still return a full settings object, so a caller has no
 * error case to handle.
 */
#include "daily_challenge/core/DailyChallengeSettings.h"

#include "core/data/RegularFile.h"
#include "core/json/JsonForm.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

constexpr std::string_view Source = "DailyChallengeSettings";

// A key of another kind than its member (or a number out of its range) keeps
// the default.
template <class T> void ReadKey(const nlohmann::json& object, const char* key, T& value) {
    if (const auto found = object.find(key); found != object.end()) {
        try {
            // The assignment happens only after Read has returned, so a throw leaves the default
            // untouched.
            value = Json::JsonForm<T>::Read(*found);
        } catch (const nlohmann::json::exception&) {
        }
    }
}

} // namespace

DailyChallengeSettings DailyChallengeSettings::FromJsonText(std::string_view text) {
    DailyChallengeSettings settings;
    // The last argument turns off parse exceptions: malformed text gives a discarded value, which
    // is not an object. Bad syntax and a valid non-object such as [1] therefore end in the same
    // branch below.
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) {
        DailyChallengeAnalytics::SendGameHandledException(Source, GameHandledException::parse_error);
        return settings;
    }
    // Each key is read by itself, so one bad value does not spoil the rest: a text for
    // installDateYear beside installDateMonth 4 gives 2021 and 4. The key names are matched
    // exactly, case included.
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
    // No text means no parsing, so this case sends one report, no_file, and never parse_error as
    // well.
    if (!text) {
        DailyChallengeAnalytics::SendGameHandledException(Source, GameHandledException::no_file);
        return {};
    }
    return FromJsonText(*text);
}

} // namespace Corvane::Tallyrun::DailyChallenge
