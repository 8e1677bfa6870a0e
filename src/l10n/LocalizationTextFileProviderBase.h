#pragma once

#include "l10n/LocalizationFiles.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Localization {

// A requested code normalised: lower case, split at " ", "-" and "_", the
// first two pieces run together ("pt-BR" is "ptbr"; "pt--br" is "pt").
struct FormattedLangCode {
    std::string Code;
    std::vector<std::string> Parts;
};

// Holds the data of the one current file of a files set and chooses it: by
// device languages at start-up, by requested code on a switch.
class LocalizationTextFileProviderBase {
public:
    explicit LocalizationTextFileProviderBase(std::shared_ptr<LocalizationFiles> files);
    virtual ~LocalizationTextFileProviderBase() = default;
    LocalizationTextFileProviderBase(const LocalizationTextFileProviderBase&) = delete;
    LocalizationTextFileProviderBase& operator=(const LocalizationTextFileProviderBase&) = delete;

    static FormattedLangCode FormatLangCode(std::string_view code);

    // Tries the languages, then the default file's own; false when neither led to a file.
    bool ParseLanguages(const std::vector<LocalizationLanguage>& languages);
    // The first code that normalises to a file with a font, else the default code.
    void ParseLanguageCodes(const std::vector<std::string>& preferredCodes);
    // Ignores an empty or current code; otherwise unloads and chooses by the code.
    void TryUpdateLanguageCode(std::string_view code);

    // The current text of `key`; null on a miss or without current data.
    const std::string* TryGetValueByKey(std::string_view key) const;

    const std::string& ActualCode() const { return _actualCode; }
    const std::string& DefaultCode() const { return _defaultCode; }
    const std::string& ActualFileCode() const { return _actualFileCode; }
    const std::vector<LocalizationLanguage>& ActualLanguages() const { return _actualLanguages; }
    const std::vector<LocalizationLanguage>& DefaultLanguages() const { return _defaultLanguages; }
    const std::optional<LocalizationData>& ActualData() const { return _actualLocalizationData; }
    const std::shared_ptr<LocalizationFiles>& Files() const { return _localizationFiles; }
    std::vector<std::shared_ptr<ILocalizationFile>> FileList() const;

protected:
    virtual void OnActualCodeSet(const ILocalizationFile&) {}
    virtual bool HasFontForCode(std::string_view) { return true; }
    void ConfigureDefaultCode();
    bool _isInitialized = false;

private:
    // A language file that loaded, not yet made the actual language.
    struct ChosenFile {
        std::shared_ptr<ILocalizationFile> File;
        LocalizationData Data;
    };
    // The first of the languages whose file has a font and loads.
    std::optional<ChosenFile> ChooseByLanguages(const std::vector<LocalizationLanguage>& languages);
    // The first file listing the code that loads.
    std::optional<ChosenFile> ChooseByCode(std::string_view code) const;
    std::optional<std::string> FixCode(std::string_view code) const;
    std::optional<std::string> ParseLanguageCode(std::string_view langCode) const;
    void SetActualLanguage(const ILocalizationFile& file, LocalizationData data);

    std::shared_ptr<LocalizationFiles> _localizationFiles;
    std::string _actualCode;
    std::string _defaultCode;
    std::string _actualFileCode;
    std::vector<LocalizationLanguage> _actualLanguages;
    std::vector<LocalizationLanguage> _defaultLanguages;
    std::optional<LocalizationData> _actualLocalizationData;
};

} // namespace Corvane::Localization
