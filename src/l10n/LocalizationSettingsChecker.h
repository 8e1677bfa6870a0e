#pragma once

#include "l10n/TextFontFile.h"

#include <memory>
#include <string_view>

namespace Corvane::Localization {

// Whether a language can be shown: some font file of the fonts settings
// lists its code. A miss is reported ("invalid_value") each time it is asked.
class LocalizationSettingsChecker {
public:
    explicit LocalizationSettingsChecker(
        std::shared_ptr<const TextFontsControllerSettings> fontsControllerSettings)
        : _fontsControllerSettings(std::move(fontsControllerSettings)) {}

    bool HasFontForCode(std::string_view code) const;

private:
    std::shared_ptr<const TextFontsControllerSettings> _fontsControllerSettings;
};

} // namespace Corvane::Localization
