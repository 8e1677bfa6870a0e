/*
 * Converts the description of the packs shipped with the game to JSON and back. Read finds the
 * file under the assets folder and hands its text to FromJsonText, which gives either a complete
 * settings object or none, never a half-filled one. ToJson writes the same member names that
 * FromJsonText looks up, so a name changed in one has to change in the other.
 */
#include "daily_challenge/content/cache/DailyChallengeLocalContentSettings.h"

#include "core/data/RegularFile.h"
#include "daily_challenge/content/cache/PackageFallbackData.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"

#include <exception>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::DailyChallenge {

using nlohmann::json;

namespace {

constexpr std::string_view Source = "DailyChallengeLocalContentSettings";

// Rejects a value by throwing, which FromJsonText turns into none for the whole text. A fraction
// such as 1.5 would convert to 1, so the kind of the value is tested as well as its range;
// 4294967295 is the largest number accepted. A missing member throws in at, a string in get.
std::uint32_t U32(const json& object, const char* name) {
    const json& value = object.at(name);
    const std::int64_t number = value.get<std::int64_t>();
    if (!value.is_number_integer() || number < 0 || number > 0xFFFF'FFFFLL) {
        throw std::out_of_range(name);
    }
    return static_cast<std::uint32_t>(number);
}

} // namespace

json DailyChallengeLocalContentSettings::ToJson() const {
    // Starting from json::array() makes an empty list come out as [] and not as null.
    json content = json::array();
    for (const DailyChallengeBackendContentModel& c : Response.Content) {
        content.push_back(
            {{"Date", c.Date}, {"FileId", c.FileId}, {"AwardId", c.AwardId}, {"UpdatedAt", c.UpdatedAt}});
    }
    json files = json::array();
    for (const DailyChallengeBackendFileModel& f : Response.Files) {
        files.push_back({{"FileId", f.FileId}, {"Url", f.Url}, {"Crc", f.Crc}, {"UpdatedAt", f.UpdatedAt}});
    }
    json response = {{"Content", content},
                     {"Files", files},
                     {"Cdn", Response.Cdn},
                     {"IsRepeatable", Response.IsRepeatable}};
    return {{"Response", response},
            {"Platform", DailyChallengeLocalPath::PlatformName(Platform)},
            {"Subfolder", Subfolder}};
}

std::optional<DailyChallengeLocalContentSettings>
DailyChallengeLocalContentSettings::FromJsonText(std::string_view text) {
    try {
        const json root = json::parse(text);
        const json& response = root.at("Response");
        DailyChallengeLocalContentSettings settings;
        for (const json& c : response.at("Content")) {
            // The values are positional, so they must follow the field order of the content model;
            // the same goes for the file entries below.
            settings.Response.Content.push_back(
                {U32(c, "Date"), U32(c, "FileId"), U32(c, "AwardId"), U32(c, "UpdatedAt")});
        }
        for (const json& f : response.at("Files")) {
            settings.Response.Files.push_back(
                {U32(f, "FileId"), f.at("Url").get<std::string>(), U32(f, "Crc"), U32(f, "UpdatedAt")});
        }
        // Hosts, the repeatable flag, the platform and the subfolder may be left out and then get
        // defaults. Content and Files may not, because at throws for a missing member. A member
        // that is present but of the wrong kind throws in both cases.
        for (const json& host : response.value("Cdn", json::array())) {
            settings.Response.Cdn.push_back(host.get<std::string>());
        }
        settings.Response.IsRepeatable = response.value("IsRepeatable", false);
        // The comparison is exact: a string other than ios, even IOS, means android.
        settings.Platform = root.value("Platform", std::string("android")) == "ios"
                                ? DailyChallengeBackendPlatform::ios
                                : DailyChallengeBackendPlatform::android;
        settings.Subfolder = root.value("Subfolder", std::string());
        // Comes after both lists are filled, so that the look-ups cover every entry.
        settings.Response.PrepareDictionary();
        return settings;
    } catch (const std::exception&) {
        DailyChallengeAnalytics::SendGameHandledException(Source, GameHandledException::parse_error);
        return std::nullopt;
    }
}

std::optional<DailyChallengeLocalContentSettings>
DailyChallengeLocalContentSettings::Read(const std::filesystem::path& assets) {
    const std::filesystem::path path = assets / "settings" / FileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    auto text = DataManagement::RegularFile::TryReadText(path, DataManagement::RegularFile::Limits::SavedFile,
                                                         DataManagement::RegularFile::Links::Follow);
    // The file was found above, so failing to read it is reported, unlike its absence.
    if (!text) {
        DailyChallengeAnalytics::SendGameHandledException(Source, GameHandledException::read_exception,
                                                          path.string());
        return std::nullopt;
    }
    return FromJsonText(*text);
}

} // namespace Corvane::Tallyrun::DailyChallenge

namespace Corvane::Tallyrun::DailyChallenge {

std::string PackageFallbackData::ToString() const {
    nlohmann::json inner = nullptr;
    if (InternalFallBackData) {
        inner = nlohmann::json::parse(InternalFallBackData->ToString(), nullptr, false);
        if (inner.is_discarded()) {
            inner = InternalFallBackData->ToString();
        }
    }
    return nlohmann::json{{"InternalFallBackData", inner}, {"FileId", FileId}}.dump();
}

} // namespace Corvane::Tallyrun::DailyChallenge
