/*
 * Turns a JSON object of launch parameters into a mode, a list of languages and an optional list
 * of screen names. The constructor checks presence, type and mode first and fills the fields
 * afterwards, so a throw at any step leaves no half-filled object. The public static parsers can
 * also be called alone and do not repeat the checks made before them.
 */
#include "platform/screencast/AdbParametersManager.h"

#include "platform/screencast/ScreencasterException.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace Corvane::Platform {

namespace {

constexpr const char* Missing = "A required parameter is missing.";
constexpr const char* BadMode =
    "The mode can be set to either the 'locale' or the 'screen' or the 'none' value.";

// Keeps empty pieces and never returns an empty list: "en,,de" gives "en", "" and "de", and an
// empty text gives one empty piece.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        parts.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) {
            return parts;
        }
        from = comma + 1;
    }
}

bool IsSafeFolderName(const std::string& code) {
    return !code.empty() && code != "." && code != ".." && code.find_first_of("/\\") == std::string::npos;
}

} // namespace

AdbParametersManager::AdbParametersManager(const nlohmann::json& launchParameters,
                                           const std::vector<std::string>& localizations) {
    // Must come first: GetLaunchMode maps every unknown text to NoneGroupBy, so a misspelt mode is
    // caught only by this check.
    CheckLaunchParameters(launchParameters);
    actualLocalizations = GetLaunchLocalizations(localizations, Text(launchParameters, "localizations"));
    actualScreenNames = GetActualScreenNames(Text(launchParameters, "screens"));
    actualMode = GetLaunchMode(Text(launchParameters, "mode"));
}

std::string AdbParametersManager::Text(const nlohmann::json& launchParameters, const char* key) {
    // at() throws the JSON library's own exception on a non-object or a missing key, so both are
    // turned into a ScreencasterException here. A key holding null counts as present and fails the
    // text test below.
    if (!launchParameters.is_object() || !launchParameters.contains(key)) {
        throw ScreencasterException(Missing, key);
    }
    const nlohmann::json& value = launchParameters.at(key);
    if (!value.is_string()) {
        throw ScreencasterException(std::string("The parameter '") + key + "' must be a text.", key);
    }
    return value.get<std::string>();
}

void AdbParametersManager::CheckLaunchParameters(const nlohmann::json& launchParameters) {
    for (const char* key : {"screencaster", "mode", "localizations", "screens"}) {
        // Called only for its throw; the first bad key in this order is the one reported.
        Text(launchParameters, key);
    }
    const std::string mode = Text(launchParameters, "mode");
    if (mode != "screen" && mode != "locale" && mode != "none") {
        throw ScreencasterException(BadMode, "mode");
    }
}

std::vector<std::string>
AdbParametersManager::GetLaunchLocalizations(const std::vector<std::string>& localizations,
                                             const std::string& launchLocalizations) {
    // "all" is matched with case here, so "ALL" is read as a language code. The host's own list
    // goes through the same folder name check as the launch codes.
    std::vector<std::string> codes =
        launchLocalizations == "all" ? localizations : Split(launchLocalizations);
    for (const std::string& code : codes) {
        if (!IsSafeFolderName(code)) {
            throw ScreencasterException("The language '" + code + "' cannot name a folder.", "localizations");
        }
    }
    return codes;
}

std::optional<std::vector<std::string>>
AdbParametersManager::GetActualScreenNames(const std::string& launchScreens) {
    std::string lower = launchScreens;
    // Only the comparison uses the lowered copy; the names are split from the original text
    // because they are later matched with case. The unsigned char parameter matters, as
    // std::tolower is undefined for negative values.
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "all") {
        return std::nullopt;
    }
    return Split(launchScreens);
}

ScreenCasterGroupByMode AdbParametersManager::GetLaunchMode(const std::string& launchMode) {
    if (launchMode == "screen") {
        return ScreenCasterGroupByMode::ScreenGroupBy;
    }
    if (launchMode == "locale") {
        return ScreenCasterGroupByMode::LocaleGroupBy;
    }
    return ScreenCasterGroupByMode::NoneGroupBy;
}

} // namespace Corvane::Platform
