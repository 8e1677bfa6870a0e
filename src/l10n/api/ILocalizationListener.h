#pragma once

#include "base/Event.h"

#include <functional>
#include <string>

namespace Corvane::Localization {

// Called with the new language code.
using LocalizationChangedDelegate = std::function<void(const std::string& languageCode)>;

// The language contract handed to every window controller.
class ILocalizationListener {
public:
    virtual ~ILocalizationListener() = default;

    // Raised after every effective language switch, with the new code.
    virtual Base::Event<const std::string&>& LocalizationChanged() = 0;
    virtual std::string GetLanguageCode() const = 0;
    virtual std::string GetDefaultLanguageCode() const = 0;
    // The current language is written right to left.
    virtual bool IsArabic() const = 0;
};

} // namespace Corvane::Localization
