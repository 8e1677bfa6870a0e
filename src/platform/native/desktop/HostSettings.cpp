/*
 * Turns host.json into a HostSettings, starting from the struct's defaults and replacing a value
 * once its key has passed its check. A file that can't be read or parsed as an object returns
 * those defaults at once. After that each key is judged alone, so one bad entry costs a warning
 * and its own setting while the others still count. The optional members stay unset when refused,
 * which keeps "off" apart from a value of 0.
 */
#include "platform/native/desktop/HostSettings.h"

#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/log/Logging.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace Corvane::Platform {

namespace {

void Warn(const std::filesystem::path& file, const std::string& what) {
    Log::Write(Log::LogType::Warning, "tallyrun: " + file.string() + ": " + what);
}

// `absent` is the result both for a missing key and for one of the wrong type, and it also picks
// the wording of the warning. There is no coercion: 1, "true" and null are all refused.
bool ReadFlag(const nlohmann::json& settings, const char* key, const std::filesystem::path& file,
              bool absent = false) {
    const auto found = settings.find(key);
    if (found == settings.end()) {
        return absent;
    }
    if (!found->is_boolean()) {
        Warn(file, std::string("\"") + key + "\" is not true or false; " +
                       (absent ? "it counts as absent." : "the service stays off."));
        return absent;
    }
    return found->get<bool>();
}

// Checks the type first, since get would throw on a string, then the range, so that a later
// get<std::int32_t> keeps the value: 3000000000 is above 2147483647 and is refused. Negative
// numbers pass; a caller that can't take them must test for that itself.
bool IsCount(const nlohmann::json& value) {
    return value.is_number_integer() &&
           value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
           value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
}

// Missing and mistyped keys both give -1, the value for "never". A number written as 90.0 is a
// float to the parser and so is refused with a warning.
std::int64_t ReadSeconds(const nlohmann::json& settings, const char* key, const std::filesystem::path& file) {
    const auto found = settings.find(key);
    if (found == settings.end()) {
        return -1;
    }
    if (!found->is_number_integer()) {
        Warn(file,
             std::string("\"") + key + "\" is not a whole number of seconds; the device knows of none.");
        return -1;
    }
    return found->get<std::int64_t>();
}

} // namespace

HostSettings HostSettings::Read(const std::filesystem::path& file) {
    HostSettings settings;
    namespace RegularFile = DataManagement::RegularFile;
    const auto text =
        RegularFile::TryReadText(file, RegularFile::Limits::NativeJson, RegularFile::Links::Follow);
    if (!text) {
        // Having no host.json is the normal case and stays silent; a file that is there but can't
        // be read is worth a line.
        if (text.Error().reason != RegularFile::ReadFailure::Missing) {
            Log::Write(Log::LogType::Warning,
                       "tallyrun: " + text.Error().message + " The device has none of its services.");
        }
        return settings;
    }
    const auto parsed = Json::TryParseLimited(*text);
    if (!parsed || !parsed->is_object()) {
        // Two failures meet here: text that does not parse, reported with the parser's message,
        // and valid JSON of another kind, such as [1].
        Warn(file, (parsed ? std::string("not a JSON object") : parsed.Error().message) +
                       "; the device has none of its services.");
        return settings;
    }
    const nlohmann::json& json = *parsed;
    settings.CrashReports = ReadFlag(json, "crash_reports", file);
    settings.Metrics = ReadFlag(json, "metrics", file);
    settings.DebugBuild = ReadFlag(json, "debug_build", file);
    // The one flag that defaults to true, so a mistyped value leaves the network on.
    settings.NetworkReachable = ReadFlag(json, "network_reachable", file, true);
    if (const auto desk = json.find("support_desk"); desk != json.end()) {
        // end() stands for "no unread member" when the value is not an object; the condition below
        // tests is_object first, so that case still ends in the warning.
        const auto unread = desk->is_object() ? desk->find("unread") : desk->end();
        if (!desk->is_object() || (unread != desk->end() && !IsCount(*unread))) {
            Warn(file, "\"support_desk\" is not {\"unread\": N}; the support desk stays off.");
        } else {
            // {"unread": 3} stores 3 and {} stores 0. Both turn the desk on, because the optional
            // then holds a value.
            settings.SupportDeskUnread = unread == desk->end() ? 0 : unread->get<std::int32_t>();
        }
    }
    settings.Notifications = ReadFlag(json, "notifications", file);
    settings.StoreReview = ReadFlag(json, "store_review", file);
    settings.LastCrashSeconds = ReadSeconds(json, "last_crash_seconds", file);
    settings.LastAnrSeconds = ReadSeconds(json, "last_anr_seconds", file);
    if (const auto launch = json.find("launch_notification"); launch != json.end()) {
        if (!launch->is_string()) {
            Warn(file, "\"launch_notification\" is not a text; the app was not opened from a notification.");
        } else {
            settings.LaunchNotification = launch->get<std::string>();
        }
    }
    settings.Interstitial = ReadFlag(json, "interstitial", file);
    settings.Banner = ReadFlag(json, "banner", file);
    settings.CrossPromo = ReadFlag(json, "cross_promo", file);
    if (const auto rewarded = json.find("rewarded"); rewarded != json.end()) {
        // Comparing with a JSON value of another type is simply unequal, so a number falls through
        // to the warning, as does "Complete" with a capital.
        if (*rewarded == "complete") {
            settings.Rewarded = RewardedFill::Complete;
        } else if (*rewarded == "fail") {
            settings.Rewarded = RewardedFill::Fail;
        } else {
            Warn(file, "\"rewarded\" is not \"complete\" or \"fail\"; there are no rewarded adverts.");
        }
    }
    if (const auto seconds = json.find("advert_seconds"); seconds != json.end()) {
        // Fractions are allowed and the upper bound is included: 0.5 and 3600 are taken, while 0
        // and 3601 warn and keep the default.
        if (seconds->is_number() && seconds->get<double>() > 0 && seconds->get<double>() <= 3600) {
            settings.AdvertSeconds = seconds->get<float>();
        } else {
            Warn(file, "\"advert_seconds\" is not a number of seconds above 0; adverts play 3 seconds.");
        }
    }
    if (const auto disk = json.find("available_disk_bytes"); disk != json.end()) {
        // 0 is accepted and means a full disk, unlike an unset value. A size written as 1e9 parses
        // as a float and is refused.
        if (disk->is_number_integer() && disk->get<std::int64_t>() >= 0) {
            settings.AvailableDiskBytes = disk->get<std::int64_t>();
        } else {
            Warn(file, "\"available_disk_bytes\" is not a whole number of bytes; the folder's free space is "
                       "answered.");
        }
    }
    if (const auto game = json.find("mini_game"); game != json.end()) {
        // Gives end() for a non-object as well, so both members can be looked up before the shape
        // is judged.
        const auto member = [&](const char* key) {
            return game->is_object() ? game->find(key) : game->end();
        };
        const auto seconds = member("seconds");
        const auto points = member("points");
        const bool whole = game->is_object() && (seconds == game->end() || IsCount(*seconds)) &&
                           (points == game->end() || IsCount(*points));
        // `whole` is tested first, so get never meets a non-number. Seconds may not be negative
        // but points may: {"points": -5} gives 0 seconds and -5 points. One bad member refuses the
        // entire entry.
        if (!whole || (seconds != game->end() && seconds->get<std::int64_t>() < 0)) {
            Warn(file, "\"mini_game\" is not {\"seconds\": S, \"points\": P} (S at least 0); the mini games "
                       "stay off.");
        } else {
            settings.MiniGames = MiniGame{seconds == game->end() ? 0 : seconds->get<std::int32_t>(),
                                          points == game->end() ? 0 : points->get<std::int32_t>()};
        }
    }
    return settings;
}

} // namespace Corvane::Platform
