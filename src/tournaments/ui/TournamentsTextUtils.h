#pragma once

#include <string>
#include <string_view>

namespace Corvane::Engine {
class TextComponent;
}

// Player names in the tournaments' rows: measured in the font of the label
// that shows them, cut to fit, or broken into two lines. Widths are whole
// font pixels summed per UTF-16 unit (a character above U+FFFF counts once,
// on its first unit, so a cut never splits it).
namespace Corvane::Tallyrun::Tournaments::TournamentsTextUtils {

// 0 without a label or for an empty text.
int GetTextWidth(const Engine::TextComponent* label, std::string_view text);
// The text itself when it fits into `maxWidth`, else its longest beginning
// that fits beside `postfix`, followed by it: the postfix alone when not
// even the first character fits.
std::string GetTrunkedUsername(std::string_view text, std::string_view postfix, int maxWidth,
                               const Engine::TextComponent* label);
// A name of two or more words with a line break after the first one and a
// space after every later one ("Anna Maria Lopez" gives "Anna\nMaria Lopez ").
std::string GetTwoLinesUsername(std::string_view text);

} // namespace Corvane::Tallyrun::Tournaments::TournamentsTextUtils
