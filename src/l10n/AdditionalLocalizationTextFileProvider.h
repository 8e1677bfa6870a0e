#pragma once

#include "l10n/IAdditionalLocalizationProvider.h"
#include "l10n/LocalizationTextFileProviderBase.h"

#include <optional>
#include <set>

namespace Corvane::Localization {

// A module's language files. Its owner calls Initialize with the
// controller's current code before registering it; it then follows every
// switch, falling back to its own default file.
class AdditionalLocalizationTextFileProvider final : public LocalizationTextFileProviderBase,
                                                     public IAdditionalLocalizationProvider {
public:
    AdditionalLocalizationTextFileProvider(std::string type, std::string name,
                                           std::shared_ptr<LocalizationFiles> localizationFiles,
                                           int priority = 0);

    void Initialize(std::string_view actualCode);

    int ProviderPriority() const override { return _providerPriority; }
    std::string ProviderName() const override { return _providerName; }
    std::string InternalName() const override { return _internalName; }
    bool HasAnyLanguageFile() const override { return Files() && !Files()->Files.empty(); }
    void SetLanguageCode(std::string_view languageCode) override { TryUpdateLanguageCode(languageCode); }
    bool HasLanguageCode(std::string_view languageCode) override;
    const std::string* TryGetValue(std::string_view key) const override { return TryGetValueByKey(key); }

private:
    int _providerPriority;
    std::string _providerName;
    std::string _internalName;
    std::optional<std::set<std::string, std::less<>>> _languageCodes;
};

} // namespace Corvane::Localization
