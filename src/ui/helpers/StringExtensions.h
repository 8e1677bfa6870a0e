#pragma once

#include <string>
#include <string_view>

namespace Corvane::Tallyrun::UI::StringExtensions {

// The text shaped for the left-to-right renderer while the current language
// (the installed localisation controller's) is Arabic: no diacritics, Hindu
// digits as the language file says, rich-text tags kept around their letters
// when `preserveTags`. Otherwise, or without a controller, unchanged.
std::string FixArabic(std::string_view source, bool preserveTags);

} // namespace Corvane::Tallyrun::UI::StringExtensions
