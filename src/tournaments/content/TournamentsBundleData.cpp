/*
 * Reads a tournament bundle's JSON description and judges whether it can be used. The work is
 * split in two: FromJson rejects only wrongly typed data and records what is absent, then Check
 * turns absent parts, unknown templates and unreadable language files into readable reasons. The
 * banner lookups serve Check and can also be called on their own.
 */
#include "tournaments/content/TournamentsBundleData.h"

#include "l10n/LocalizationAssets.h"
#include "l10n/LocalizationFiles.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Tournaments {

namespace {
// False means a wrong type only. An absent key counts as success and leaves the target untouched,
// so Check can report it later by name.
bool ReadText(const nlohmann::json& json, const char* key, std::string& into) {
    const auto found = json.find(key);
    if (found == json.end()) {
        return true;
    }
    if (!found->is_string()) {
        return false;
    }
    into = found->get<std::string>();
    return true;
}

// Names are appended as they are read, so a failure part-way leaves some in the target; FromJson
// then discards the whole object.
bool ReadNames(const nlohmann::json& json, const char* key, std::vector<std::string>& into) {
    const auto found = json.find(key);
    if (found == json.end()) {
        return true;
    }
    if (!found->is_array()) {
        return false;
    }
    for (const auto& name : *found) {
        if (!name.is_string()) {
            return false;
        }
        into.push_back(name.get<std::string>());
    }
    return true;
}

bool ReadBanners(const nlohmann::json& json, std::vector<TournamentsBundleBannerData>& into) {
    const auto found = json.find("Banners");
    if (found == json.end()) {
        return true;
    }
    if (!found->is_array()) {
        return false;
    }
    for (const auto& entry : *found) {
        // A banner lacking its type or path is still stored with that text empty, and Invalid
        // reports it later.
        TournamentsBundleBannerData banner;
        if (!entry.is_object() || !ReadText(entry, "BannerType", banner.BannerType) ||
            !ReadText(entry, "BannerPath", banner.BannerPath)) {
            return false;
        }
        into.push_back(std::move(banner));
    }
    return true;
}
} // namespace

std::optional<std::string> TournamentsBundleBannerData::Invalid() const {
    if (BannerType.empty()) {
        return "BannerType is null or empty";
    }
    if (BannerPath.empty()) {
        return "BannerPath is null or empty";
    }
    return std::nullopt;
}

std::optional<TournamentsBundleData> TournamentsBundleData::FromJson(const nlohmann::json& json,
                                                                     const FileReader& read) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    TournamentsBundleData data;
    if (!ReadNames(json, "UiScreenSettings", data.UiScreenSettings) ||
        !ReadNames(json, "TutorialPages", data.TutorialPages) ||
        !ReadText(json, "AwardPageTemplate", data.AwardPageTemplate) ||
        !ReadText(json, "AwardPageTemplateAvatar", data.AwardPageTemplateAvatar) ||
        !ReadBanners(json, data.Banners)) {
        return std::nullopt;
    }
    if (const auto localization = json.find("Localization"); localization != json.end()) {
        if (!localization->is_object()) {
            return std::nullopt;
        }
        data.Localization = Localization::LocalizationAssets::TextFilesFromJson(*localization, read);
        // Each listed file is read here to learn whether the bundle holds it. An entry that is no
        // object, or has no "File", is looked up under an empty name. Without a "FilesList" the
        // loop has nothing to do.
        for (const auto& entry : localization->value("FilesList", nlohmann::json::array())) {
            const std::string name = entry.is_object() ? entry.value("File", std::string()) : std::string();
            if (!read(name)) {
                data.MissingFiles.push_back(name);
            }
        }
    }
    return data;
}

bool TournamentsBundleData::AreBannersValid(std::string_view requiredBannerType) const {
    if (requiredBannerType.empty()) {
        return true;
    }
    // Order matters. With "a" required, a valid "a" followed by an invalid entry passes, since the
    // walk stops at the match; the same two entries reversed fail.
    for (const auto& banner : Banners) {
        if (banner.Invalid()) {
            return false;
        }
        if (banner.BannerType == requiredBannerType) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> TournamentsBundleData::Check(std::string_view requiredBannerType,
                                                      const TemplateLookup& hasTemplate) const {
    // Reasons are collected without stopping at the first, so one call reports everything wrong
    // with the bundle.
    std::vector<std::string> reasons;
    // An empty name and an unregistered one give different reasons. The lookup is called only for
    // names that are not empty, and must itself hold a function.
    const auto templateNamed = [&](const std::string& part, const std::string& name) {
        if (name.empty()) {
            reasons.push_back(part + " is missing");
        } else if (!hasTemplate(name)) {
            reasons.push_back(part + " names the missing template \"" + name + "\"");
        }
    };
    if (UiScreenSettings.empty()) {
        reasons.push_back("UiScreenSettings is missing");
    }
    for (const auto& name : UiScreenSettings) {
        templateNamed("UiScreenSettings", name);
    }
    if (TutorialPages.empty()) {
        reasons.push_back("TutorialPages holds no page");
    }
    for (const auto& name : TutorialPages) {
        templateNamed("TutorialPages", name);
    }
    templateNamed("AwardPageTemplate", AwardPageTemplate);
    templateNamed("AwardPageTemplateAvatar", AwardPageTemplateAvatar);
    if (!Localization || Localization->Files.empty()) {
        reasons.push_back("Localization holds no language file");
    }
    for (const auto& name : MissingFiles) {
        reasons.push_back("the language file \"" + name + "\" is missing");
    }
    if (!AreBannersValid(requiredBannerType)) {
        reasons.push_back("Banners holds no valid banner of the type \"" + std::string(requiredBannerType) +
                          "\"");
    } else if (!requiredBannerType.empty()) {
        // Reached only when the banner walk passed, so a path is found here and its template still
        // has to be registered. A banner of type "a" with the unregistered path "x" adds: Banners
        // names the missing template "x".
        if (const auto path = TryGetBannerPath(requiredBannerType)) {
            templateNamed("Banners", *path);
        }
    }
    return reasons;
}

std::optional<std::string> TournamentsBundleData::TryGetBannerPath(std::string_view requiredType,
                                                                   std::string* reason) const {
    if (Banners.empty()) {
        if (reason) {
            *reason =
                "TryGetBannerPath - banners list in bundle data is null or empty. Required banner type " +
                std::string(requiredType);
        }
        return std::nullopt;
    }
    for (const auto& banner : Banners) {
        // Invalid entries are skipped here, whereas AreBannersValid fails on them, so a path can
        // be found in a list which that check rejects.
        if (!banner.Invalid() && banner.BannerType == requiredType) {
            return banner.BannerPath;
        }
    }
    // The reason is written only on failure; on success the caller's string keeps its old content.
    if (reason) {
        *reason = "TryGetBannerPath - can't find banner settings in bundle data. Required banner type " +
                  std::string(requiredType);
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Tournaments
