#pragma once

#include <string>
#include <string_view>

// Arabic shaping for a renderer that draws code points one glyph at a time,
// left to right: contextual presentation forms (U+FE70 to U+FEFC) and
// lam-alef ligatures, diacritics kept or dropped, Western digits as
// Arabic-Indic ones on request, and the visual order of each line. Lines
// (split at "\n") are shaped one by one, each as a right-to-left paragraph:
// Latin words and numbers inside it keep their own left-to-right order.
// Text made of presentation forms is already shaped and passes unchanged
// through the letter step, so shaping twice does not change the letters
// (it does reverse the order again).
namespace Corvane::Engine::ArabicShaper {

struct Options {
    // Keep the diacritics (harakat, shadda, sukun); false drops them.
    bool showTashkeel = false;
    // With diacritics kept: a shadda and a vowel on one letter become one
    // combined mark (U+FC5E to U+FC63).
    bool combineTashkeel = true;
    // Digits 0 to 9 become U+0660 to U+0669, except inside "{...}" format
    // placeholders, which must stay readable by the formatter.
    bool useHinduNumbers = false;
    // Visual order for a left-to-right renderer; false keeps the logical
    // order for a renderer that lays the line out right to left itself.
    bool reverse = true;
    // Rich-text tags ("<b>", "</color>", any "<...>") are kept as they are
    // and still enclose the same letters after reordering (a pair whose
    // letters end up apart is written around each piece).
    bool preserveTags = false;
};

// Invalid UTF-8 becomes U+FFFD; the result is valid UTF-8.
std::string Shape(std::string_view text, const Options& options = {});

// A character of a right-to-left script (Arabic, Hebrew and their
// presentation forms): what makes a word read right to left.
bool IsRightToLeft(char32_t c);

} // namespace Corvane::Engine::ArabicShaper
