#pragma once

#include "l10n/LocalizationLanguage.h"
#include "session/api/platform/IVaneUtils.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Localization {

class ILanguageDetector {
public:
    virtual ~ILanguageDetector() = default;
    virtual std::vector<std::string> GetLocalizationCodes() = 0;
    virtual std::vector<LocalizationLanguage> GetLanguages() = 0;
};

// The device's preferred languages, in its order of preference.
class LanguageDetector final : public ILanguageDetector {
public:
    explicit LanguageDetector(std::shared_ptr<Platform::IVaneUtils> vaneUtils)
        : _vaneUtils(std::move(vaneUtils)) {}

    // Per device language: code_script, code_country, code (as given).
    std::vector<std::string> GetLocalizationCodes() override;
    // Lower-cased; the variant is not used.
    std::vector<LocalizationLanguage> GetLanguages() override;

private:
    std::shared_ptr<Platform::IVaneUtils> _vaneUtils;
};

} // namespace Corvane::Localization
