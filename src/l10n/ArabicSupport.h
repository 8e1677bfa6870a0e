#pragma once

#include <string>
#include <string_view>

// Shaping of right-to-left texts for the left-to-right text renderer, with
// format placeholders ("{0}", "{name}") kept as they are: each distinct
// placeholder stands in as one private-use character absent from the text
// while the text is shaped, so it comes back unshaped, unreversed and with
// Western digits, wherever the shaping moved it.
namespace Corvane::Localization::ArabicSupport {

// No diacritics, Hindu digits.
std::string Fix(std::string_view str);
std::string Fix(std::string_view str, bool showTashkeel, bool useHinduNumbers);
// rtl: as Fix(str). Otherwise a mixed text: words of cased scripts (Latin,
// Greek, Cyrillic) stay as they are, the runs between them are shaped.
std::string Fix(std::string_view str, bool rtl);
// Sets the diacritic-combining option (kept for later calls), then shapes.
std::string Fix(std::string_view str, bool showTashkeel, bool combineTashkeel, bool useHinduNumbers);
// Line by line, without placeholder protection.
std::string FixCleanText(std::string_view str, bool showTashkeel, bool useHinduNumbers);

} // namespace Corvane::Localization::ArabicSupport
