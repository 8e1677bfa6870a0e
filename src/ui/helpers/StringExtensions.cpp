/*
 * Returns the text untouched unless the controller reports Arabic, and otherwise sends it down one
 * of two shaping paths.
 */
#include "ui/helpers/StringExtensions.h"

#include "core/api/ILocalizationController.h"
#include "l10n/ArabicSupport.h"
#include "l10n/ArabicTaggedString.h"

namespace Corvane::Tallyrun::UI::StringExtensions {

std::string FixArabic(const Localization::ILocalizationController& localization, std::string_view source,
                      bool preserveTags) {
    if (!localization.IsArabic()) {
        return std::string(source);
    }
    // This path is given no digit setting; UseHindu is read for the plain path alone.
    if (preserveTags) {
        return Localization::ArabicTaggedString(source).ConstructLtr();
    }
    return Localization::ArabicSupport::Fix(source, false, localization.UseHindu());
}

} // namespace Corvane::Tallyrun::UI::StringExtensions
