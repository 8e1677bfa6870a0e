/*
 * Measures names with the label's own font and shortens or breaks them for display. Text is
 * decoded into code points before it is measured or cut, so a cut can't fall inside a UTF-8
 * sequence.
 */
#include "tournaments/ui/TournamentsTextUtils.h"

#include "base/Utf8.h"
#include "engine/text/GlyphAdvances.h"
#include "engine/text/TextComponent.h"

namespace Corvane::Tallyrun::Tournaments::TournamentsTextUtils {

namespace {

// One font request per measured text, then one metric lookup a character.
Engine::GlyphAdvances AdvancesOf(const Engine::TextComponent& label) {
    return Engine::GlyphAdvances(label.font(), label.fontSize(), label.fontStyle());
}

int SumOf(Engine::GlyphAdvances& advances, std::u32string_view characters) {
    int width = 0;
    for (const char32_t c : characters) {
        width += advances.Advance(c);
    }
    return width;
}

} // namespace

int GetTextWidth(const Engine::TextComponent* label, std::string_view text) {
    if (!label || text.empty()) {
        return 0;
    }
    Engine::GlyphAdvances advances = AdvancesOf(*label);
    return SumOf(advances, Base::Utf8::ToCodePoints(text));
}

std::string GetTrunkedUsername(std::string_view text, std::string_view postfix, int maxWidth,
                               const Engine::TextComponent* label) {
    // A null label measures 0, so with a maxWidth of 0 or more the text returns here and the label
    // is not dereferenced below.
    if (GetTextWidth(label, text) <= maxWidth) {
        return std::string(text);
    }
    Engine::GlyphAdvances advances = AdvancesOf(*label);
    const std::u32string characters = Base::Utf8::ToCodePoints(text);
    // The postfix is paid for first. With a postfix of 12, characters of 10 and a maxWidth of 50,
    // the sum runs 22, 32, 42, 52, and three characters are kept.
    int width = SumOf(advances, Base::Utf8::ToCodePoints(postfix));
    std::size_t kept = 0;
    while (kept < characters.size()) {
        width += advances.Advance(characters[kept]);
        if (width >= maxWidth) {
            break;
        }
        ++kept;
    }
    return Base::Utf8::FromCodePoints(std::u32string_view(characters).substr(0, kept)) + std::string(postfix);
}

std::string GetTwoLinesUsername(std::string_view text) {
    if (text.find(' ') == std::string_view::npos) {
        return std::string(text);
    }
    // Each space is swapped for one separator and one more follows the last word, hence size + 1.
    // Adjacent spaces give empty pieces, so "A", two spaces and "B" become "A\n B ".
    std::string lines;
    lines.reserve(text.size() + 1);
    bool first = true;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = text.find(' ', start);
        const std::size_t end = space == std::string_view::npos ? text.size() : space;
        lines.append(text.substr(start, end - start));
        lines.push_back(first ? '\n' : ' ');
        first = false;
        if (space == std::string_view::npos) {
            break;
        }
        start = space + 1;
    }
    return lines;
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsTextUtils
