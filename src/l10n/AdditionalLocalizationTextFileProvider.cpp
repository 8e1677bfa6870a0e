/*
 * Serves a module's localization files on top of the shared text file base, adding a type, a name
 * and a priority. Initialize sets the default code and then the current language, once.
 */
#include "l10n/AdditionalLocalizationTextFileProvider.h"

namespace Corvane::Localization {

AdditionalLocalizationTextFileProvider::AdditionalLocalizationTextFileProvider(
    std::string type, std::string name, std::shared_ptr<LocalizationFiles> localizationFiles, int priority)
    : LocalizationTextFileProviderBase(std::move(localizationFiles)), _providerPriority(priority),
      _providerName(std::move(type)), _internalName(std::move(name)) {}

void AdditionalLocalizationTextFileProvider::Initialize(std::string_view actualCode) {
    // A second call is ignored even with another code; later switches go through SetLanguageCode.
    if (_isInitialized) {
        return;
    }
    ConfigureDefaultCode();
    ParseLanguageCodes({std::string(actualCode)});
    _isInitialized = true;
}

bool AdditionalLocalizationTextFileProvider::HasLanguageCode(std::string_view languageCode) {
    // The codes of all files are collected on the first question and kept, so files added
    // afterwards do not change the answer.
    if (!_languageCodes) {
        _languageCodes.emplace();
        for (const auto& file : FileList()) {
            for (std::string& code : file->LanguageCodes()) {
                _languageCodes->insert(std::move(code));
            }
        }
    }
    return _languageCodes->contains(languageCode);
}

} // namespace Corvane::Localization
