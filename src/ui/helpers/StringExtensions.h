#pragma once

#include <string>
#include <string_view>

namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::Tallyrun::UI::StringExtensions {

// The text shaped for the left-to-right renderer while `localization`'s
// current language is Arabic: no diacritics, Hindu digits as the language
// file says, rich-text tags kept around their letters when `preserveTags`.
// Otherwise unchanged.
std::string FixArabic(const Localization::ILocalizationController& localization, std::string_view source,
                      bool preserveTags);

} // namespace Corvane::Tallyrun::UI::StringExtensions
