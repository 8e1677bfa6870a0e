#pragma once

#include <string>
#include <string_view>

namespace Corvane::Localization {

// Texts a feature module adds, registered under a type and a name.
class IAdditionalLocalizationProvider {
public:
    virtual ~IAdditionalLocalizationProvider() = default;
    virtual int ProviderPriority() const = 0;
    virtual std::string ProviderName() const = 0;
    virtual std::string InternalName() const = 0;
    virtual bool HasAnyLanguageFile() const = 0;
    virtual void SetLanguageCode(std::string_view languageCode) = 0;
    virtual bool HasLanguageCode(std::string_view languageCode) = 0;
    // The text of `key`, or null; the pointer holds until a switch.
    virtual const std::string* TryGetValue(std::string_view key) const = 0;
};

} // namespace Corvane::Localization
