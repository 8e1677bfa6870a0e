#pragma once

#include "l10n/CultureNumberFormatter.h"
#include "l10n/LocalizationLanguage.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Corvane::Localization {

// The main file provider: the current language file and the choice of it.
class ILocalizationFileProvider {
public:
    virtual ~ILocalizationFileProvider() = default;
    // The start-up choice from the device languages; once.
    virtual void Initialize() = 0;
    virtual bool IsExist(std::string_view lanCode) const = 0;
    virtual bool IsArabic() const = 0;
    virtual std::string GetActualCode() const = 0;
    virtual std::vector<LocalizationLanguage> GetActualLanguages() const = 0;
    virtual std::vector<std::string> GetActualCodes() const = 0;
    virtual std::string GetDefaultCode() const = 0;
    virtual std::vector<LocalizationLanguage> GetDefaultLanguages() const = 0;
    // Empty without current data.
    virtual const std::unordered_map<std::string, std::string>& GetActualLocalization() const = 0;
    virtual std::vector<std::string> GetLanguagesList() const = 0;
    virtual std::vector<std::string> GetLanguagesListUnique() const = 0;
    virtual std::vector<LocalizationLanguage> GetLanguages() const = 0;
    virtual std::vector<LocalizationLanguage> GetLanguagesUnique() const = 0;
    virtual void SetActualLocalization(std::string_view code) = 0;
    virtual bool UseHindu() const = 0;
    virtual bool UseHijriCalendar() const = 0;
    virtual std::optional<std::string> GetSeparator(SeparatorType separator) const = 0;
    // The current text of `key`, or null; the pointer holds until a switch.
    virtual const std::string* TryGetValue(std::string_view key) const = 0;
    // Whether a key with no text reads as itself (the texts are damaged).
    virtual bool ShowsKeys() const { return false; }
    virtual std::string GetActualFileCode() const { return {}; }
    virtual std::vector<std::string> GetAllFileCodes() const { return {}; }
};

} // namespace Corvane::Localization
