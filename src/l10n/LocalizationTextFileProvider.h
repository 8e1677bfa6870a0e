/*
 * Joins the file-choosing logic of its base class to the interface that answers for the current
 * language. Until Initialize or SetActualLocalization has chosen a file, the codes are empty and
 * text lookups find nothing. Each successful choice goes through the base class, and
 * OnActualCodeSet keeps the code list here in step with it.
 */
#pragma once

#include "l10n/ILocalizationFileProvider.h"
#include "l10n/LanguageDetector.h"
#include "l10n/LocalizationSettingsChecker.h"
#include "l10n/LocalizationTextFileProviderBase.h"

#include <memory>

namespace Corvane::Localization {

// The program's own language files: chosen from the device languages at
// start-up, only where a font exists for the language.
class LocalizationTextFileProvider final : public LocalizationTextFileProviderBase,
                                           public ILocalizationFileProvider {
public:
    // The culture settings and the checker may be null (English separators;
    // every code has a font).
    LocalizationTextFileProvider(std::shared_ptr<LocalizationFiles> files,
                                 std::shared_ptr<ILanguageDetector> detector,
                                 std::shared_ptr<const CultureInfoConfig> cultureInfoConfig,
                                 std::shared_ptr<const LocalizationSettingsChecker> settingsChecker);

    void Initialize() override;
    bool IsExist(std::string_view lanCode) const override;
    bool IsArabic() const override;
    std::string GetActualCode() const override { return ActualCode(); }
    std::vector<LocalizationLanguage> GetActualLanguages() const override { return ActualLanguages(); }
    // All codes of the current file, where GetActualCode gives its main code alone.
    std::vector<std::string> GetActualCodes() const override { return _actualCodes; }
    std::string GetDefaultCode() const override { return DefaultCode(); }
    std::vector<LocalizationLanguage> GetDefaultLanguages() const override { return DefaultLanguages(); }
    const std::unordered_map<std::string, std::string>& GetActualLocalization() const override;
    std::vector<std::string> GetLanguagesList() const override;
    std::vector<std::string> GetLanguagesListUnique() const override;
    std::vector<LocalizationLanguage> GetLanguages() const override;
    std::vector<LocalizationLanguage> GetLanguagesUnique() const override;
    // Says nothing about success: when no file fits, the default file is tried, and failing that
    // the old language stays. GetActualCode shows the outcome.
    void SetActualLocalization(std::string_view code) override { TryUpdateLanguageCode(code); }
    // Belongs to the file set, so a language change does not alter it; without files it is false.
    bool UseHindu() const override { return Files() && Files()->UseHindu; }
    bool UseHijriCalendar() const override { return Files() && Files()->UseHijriCalendar; }
    bool ShowsKeys() const override { return Files() && Files()->ShowKeys; }
    std::optional<std::string> GetSeparator(SeparatorType separator) const override;
    // Null while no language is loaded. The pointer should not be kept across a language change,
    // which replaces the data.
    const std::string* TryGetValue(std::string_view key) const override { return TryGetValueByKey(key); }
    std::string GetActualFileCode() const override { return ActualFileCode(); }
    std::vector<std::string> GetAllFileCodes() const override;

protected:
    // SetActualLanguage calls this last, once the base class holds the new file's values.
    void OnActualCodeSet(const ILocalizationFile& file) override { _actualCodes = file.LanguageCodes(); }
    bool HasFontForCode(std::string_view code) override;

private:
    std::shared_ptr<ILanguageDetector> _languageDetector;
    std::shared_ptr<const CultureInfoConfig> _cultureInfoConfig;
    std::shared_ptr<const LocalizationSettingsChecker> _settingsChecker;
    // Filled only in OnActualCodeSet, so it comes from the same file as the base class's current
    // code.
    std::vector<std::string> _actualCodes;
};

} // namespace Corvane::Localization
