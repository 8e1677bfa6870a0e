/*
 * Searches the font settings for an entry that serves a code and stops at the first one.
 */
#include "l10n/LocalizationSettingsChecker.h"

#include "l10n/LocalizationAnalytics.h"

#include <string>

namespace Corvane::Localization {

bool LocalizationSettingsChecker::HasFontForCode(std::string_view code) const {
    if (_fontsControllerSettings) {
        for (const auto& meta : _fontsControllerSettings->Fonts) {
            if (meta && meta->Serves(code)) {
                return true;
            }
        }
    }
    // Null settings, an empty list and a list of null entries end here too, as a reported miss.
    LocalizationAnalytics::SendHandledException(
        "LocalizationSettingsChecker", LocalizationAnalytics::ExceptionReason::invalid_value,
        "TextFontsControllerSettings",
        "HasFontForCode " + std::string(code) + " - false. Need to fix settings");
    return false;
}

} // namespace Corvane::Localization
