/*
 * Turns the device's preferred languages into code strings or language records, in the device's
 * order. Both methods ask the platform again on each call and keep no result; without a platform
 * object both return an empty list.
 */
#include "l10n/LanguageDetector.h"

namespace Corvane::Localization {

std::vector<std::string> LanguageDetector::GetLocalizationCodes() {
    std::vector<std::string> codes;
    if (!_vaneUtils) {
        return codes;
    }
    for (const Platform::Language& language : _vaneUtils->GetDevicePreferredLanguages()) {
        // A language with Code zh, Script Hant and Country TW gives zh_Hant, zh_TW, zh, so the
        // narrower codes come before the bare one.
        if (!language.Script.empty()) {
            codes.push_back(language.Code + "_" + language.Script);
        }
        if (!language.Country.empty()) {
            codes.push_back(language.Code + "_" + language.Country);
        }
        codes.push_back(language.Code);
    }
    return codes;
}

std::vector<LocalizationLanguage> LanguageDetector::GetLanguages() {
    std::vector<LocalizationLanguage> languages;
    if (!_vaneUtils) {
        return languages;
    }
    for (const Platform::Language& language : _vaneUtils->GetDevicePreferredLanguages()) {
        languages.emplace_back(language);
    }
    return languages;
}

} // namespace Corvane::Localization
