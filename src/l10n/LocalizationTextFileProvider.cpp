/*
 * Sets up the program's language once and answers questions about it and about the file list.
 * Initialize finds the default language, then lets the base class choose a file by the device's
 * languages. Getters for the current language read the base class's state, while the list getters
 * walk the files afresh on each call.
 */
#include "l10n/LocalizationTextFileProvider.h"

#include <algorithm>

namespace Corvane::Localization {

LocalizationTextFileProvider::LocalizationTextFileProvider(
    std::shared_ptr<LocalizationFiles> files, std::shared_ptr<ILanguageDetector> detector,
    std::shared_ptr<const CultureInfoConfig> cultureInfoConfig,
    std::shared_ptr<const LocalizationSettingsChecker> settingsChecker)
    : LocalizationTextFileProviderBase(std::move(files)), _languageDetector(std::move(detector)),
      _cultureInfoConfig(std::move(cultureInfoConfig)), _settingsChecker(std::move(settingsChecker)) {}

void LocalizationTextFileProvider::Initialize() {
    if (_isInitialized) {
        return;
    }
    // Must come first, as ParseLanguages falls back to the default languages that this sets.
    ConfigureDefaultCode();
    // No detector means an empty list, which leads straight to the default languages. The result
    // is not used, so the provider counts as initialized even when no file could be loaded, and a
    // second call does not try again.
    ParseLanguages(_languageDetector ? _languageDetector->GetLanguages()
                                     : std::vector<LocalizationLanguage>{});
    _isInitialized = true;
}

// Compares exactly with the codes of each file, without parsing it: "pt-BR" does not find "ptbr".
bool LocalizationTextFileProvider::IsExist(std::string_view lanCode) const {
    return std::ranges::any_of(FileList(), [lanCode](const auto& file) {
        if (!file) {
            return false;
        }
        const std::vector<std::string> codes = file->LanguageCodes();
        return std::ranges::find(codes, lanCode) != codes.end();
    });
}

bool LocalizationTextFileProvider::IsArabic() const {
    return ActualData() && ActualData()->IsArabic;
}

const std::unordered_map<std::string, std::string>&
LocalizationTextFileProvider::GetActualLocalization() const {
    // Gives the reference something lasting when no language is loaded. Otherwise it refers to the
    // current data, which the next language change replaces.
    static const std::unordered_map<std::string, std::string> none;
    return ActualData() ? ActualData()->LocalizationDictionary : none;
}

std::vector<std::string> LocalizationTextFileProvider::GetLanguagesList() const {
    std::vector<std::string> codes;
    for (const auto& file : FileList()) {
        for (std::string& code : file->LanguageCodes()) {
            codes.push_back(std::move(code));
        }
    }
    return codes;
}

// One main code per file, where GetLanguagesList gives all of a file's codes; equal codes of two
// files both stay.
std::vector<std::string> LocalizationTextFileProvider::GetLanguagesListUnique() const {
    std::vector<std::string> codes;
    for (const auto& file : FileList()) {
        codes.push_back(file->LanguageCode());
    }
    return codes;
}

std::vector<LocalizationLanguage> LocalizationTextFileProvider::GetLanguages() const {
    std::vector<LocalizationLanguage> languages;
    for (const auto& file : FileList()) {
        languages.insert(languages.end(), file->Languages().begin(), file->Languages().end());
    }
    return languages;
}

std::vector<LocalizationLanguage> LocalizationTextFileProvider::GetLanguagesUnique() const {
    std::vector<LocalizationLanguage> languages;
    for (const auto& file : FileList()) {
        // Files without languages add nothing, so the result can be shorter than the file list.
        if (!file->Languages().empty()) {
            languages.push_back(file->Languages().front());
        }
    }
    return languages;
}

std::optional<std::string> LocalizationTextFileProvider::GetSeparator(SeparatorType separator) const {
    if (!_cultureInfoConfig) {
        return std::nullopt;
    }
    return _cultureInfoConfig->Separator(ActualCode(), separator);
}

std::vector<std::string> LocalizationTextFileProvider::GetAllFileCodes() const {
    std::vector<std::string> codes;
    for (const auto& file : FileList()) {
        codes.push_back(file->FileCode());
    }
    return codes;
}

bool LocalizationTextFileProvider::HasFontForCode(std::string_view code) {
    return !_settingsChecker || _settingsChecker->HasFontForCode(code);
}

} // namespace Corvane::Localization
