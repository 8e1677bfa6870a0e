#include "l10n/TextComponentExt.h"

#include "base/Utf8.h"
#include "engine/RectTransform.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/TextComponent.h"
#include "l10n/ArabicTaggedString.h"

#include <cmath>
#include <optional>
#include <vector>

namespace Corvane::Localization {

namespace {

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}
bool IsBreak(char32_t c) {
    return c == U'\n' || c == U'\r';
}

// A word: a run of characters between blanks, [first, end) in the laid-out text.
struct Word {
    int first, end;
    float width;
    bool rtl;
};

// Cuts one paragraph [first, end) of a visual-order text into lines no wider
// than `width`, in reading order. A right-to-left paragraph reads from its
// right end, so its lines are filled from the right, word by word: each line
// is then the visual order of the same line shaped on its own. Words of no
// right-to-left letter that stand side by side (a Latin name, a number with
// spaces) are one run the shaper kept in its order, so no line breaks inside
// them. A paragraph without right-to-left letters reads from the left.
void CutParagraph(const Engine::TextInfo& info, int first, int end, float width,
                  std::vector<Engine::TextLineInfo>& lines) {
    std::vector<Word> words;
    std::vector<float> gaps; // the blanks' width before each word but the first
    float gap = 0;
    bool anyRtl = false;
    for (int i = first; i < end;) {
        const Engine::TextCharacterInfo& c = info.characterInfo[static_cast<std::size_t>(i)];
        if (IsBlank(c.character)) {
            gap += c.xAdvance;
            ++i;
            continue;
        }
        Word word{i, i, 0, false};
        while (i < end && !IsBlank(info.characterInfo[static_cast<std::size_t>(i)].character)) {
            const Engine::TextCharacterInfo& w = info.characterInfo[static_cast<std::size_t>(i)];
            word.width += w.xAdvance;
            word.rtl = word.rtl || Engine::ArabicShaper::IsRightToLeft(w.character);
            ++i;
        }
        word.end = i;
        anyRtl = anyRtl || word.rtl;
        if (!words.empty()) {
            gaps.push_back(gap);
        }
        gap = 0;
        words.push_back(word);
    }
    if (words.empty()) {
        return;
    }
    // Glue left-to-right neighbours into one unbreakable word.
    if (anyRtl) {
        std::vector<Word> glued{words.front()};
        std::vector<float> gluedGaps;
        for (std::size_t w = 1; w < words.size(); ++w) {
            Word& last = glued.back();
            if (!last.rtl && !words[w].rtl) {
                last.width += gaps[w - 1] + words[w].width;
                last.end = words[w].end;
            } else {
                gluedGaps.push_back(gaps[w - 1]);
                glued.push_back(words[w]);
            }
        }
        words = std::move(glued);
        gaps = std::move(gluedGaps);
    }
    const auto n = static_cast<int>(words.size());
    // Reading order over the words: from the right when the paragraph reads right to left.
    auto wordAt = [&](int k) -> const Word& {
        return words[static_cast<std::size_t>(anyRtl ? n - 1 - k : k)];
    };
    auto gapBefore = [&](int k) { return gaps[static_cast<std::size_t>(anyRtl ? n - 1 - k : k - 1)]; };
    auto addLine = [&](int from, int to) { // words from..to in reading order
        const int a = std::min(wordAt(from).first, wordAt(to).first);
        const int b = std::max(wordAt(from).end, wordAt(to).end);
        Engine::TextLineInfo line;
        line.firstCharacterIndex = a;
        line.lastCharacterIndex = b - 1;
        line.characterCount = b - a;
        lines.push_back(line);
    };
    int lineFrom = 0;
    float x = wordAt(0).width;
    for (int k = 1; k < n; ++k) {
        const float step = gapBefore(k) + wordAt(k).width;
        if (x + step > width + 0.01f) {
            addLine(lineFrom, k - 1);
            lineFrom = k;
            x = wordAt(k).width;
        } else {
            x += step;
        }
    }
    addLine(lineFrom, n - 1);
}

} // namespace

bool TextComponentExt::ReorderLines(
    Engine::TextComponent& textField, const std::string& laidOut,
    const std::function<std::string(const Engine::TextInfo&, const Engine::TextLineInfo&)>& cut) {
    const Engine::TextOverflowModes overflow = textField.overflowMode();
    textField.SetOverflowMode(Engine::TextOverflowModes::Overflow);
    const Engine::TextInfo info = textField.GetTextInfo(laidOut);
    const float preferredHeight = textField.GetPreferredValues(laidOut).y;
    bool changed = false;
    if (info.lineCount >= 2 && !info.lineInfo.empty() &&
        std::fabs(info.lineInfo.front().lineHeight - preferredHeight) > 0.01f) {
        // The layout wrapped the visual text from its left, which is where a
        // right-to-left paragraph ends: cut it again, paragraph by paragraph
        // in their order, each from where it starts.
        const float width = textField.rectTransform()->rect().width;
        std::vector<Engine::TextLineInfo> lines;
        int paragraph = 0;
        for (int i = 0; i <= info.characterCount; ++i) {
            if (i == info.characterCount ||
                IsBreak(info.characterInfo[static_cast<std::size_t>(i)].character)) {
                const std::size_t before = lines.size();
                CutParagraph(info, paragraph, i, width, lines);
                if (lines.size() == before) {
                    lines.push_back({}); // an empty paragraph keeps its empty line
                }
                paragraph = i + 1;
            }
        }
        std::string result;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            std::string piece = lines[line].characterCount > 0 ? cut(info, lines[line]) : std::string();
            // A line that ended at a break of its own must not get a second one.
            while (!piece.empty() && piece.back() == '\n') {
                piece.pop_back();
            }
            result += piece;
            if (line + 1 < lines.size()) {
                result += "\n";
            }
        }
        textField.SetText(result);
        changed = true;
    }
    textField.SetOverflowMode(overflow);
    return changed;
}

bool TextComponentExt::FixArabicLines(Engine::TextComponent& textField, bool isFixArabic, std::string text) {
    if (!isFixArabic) {
        return false;
    }
    if (text.empty()) {
        text = textField.text();
    }
    const std::u32string points = Base::Utf8::ToCodePoints(text);
    return ReorderLines(textField, text,
                        [&points](const Engine::TextInfo&, const Engine::TextLineInfo& line) {
                            const int first = line.firstCharacterIndex;
                            const int count = line.characterCount;
                            if (first < 0 || static_cast<std::size_t>(first) >= points.size() || count <= 0) {
                                return std::string();
                            }
                            return Base::Utf8::FromCodePoints(std::u32string_view(points).substr(
                                static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
                        });
}

bool TextComponentExt::FixArabicLinesTagged(Engine::TextComponent& textField,
                                            ArabicTaggedString* taggedString) {
    std::optional<ArabicTaggedString> own;
    if (!taggedString) {
        own.emplace(textField.text());
        taggedString = &*own;
    }
    const std::string laidOut = taggedString->ConstructLtr();
    return ReorderLines(
        textField, laidOut, [taggedString](const Engine::TextInfo&, const Engine::TextLineInfo& line) {
            return taggedString->Substring(line.firstCharacterIndex, line.characterCount, true);
        });
}

Engine::TextAlignmentOptions
ArabicTextTextHelper::InvertHorizontalTextAlignment(Engine::TextAlignmentOptions alignment) {
    const int value = static_cast<int>(alignment);
    const int horizontal = value & 0xFF;
    if (horizontal == static_cast<int>(Engine::HorizontalAlignmentOptions::Left)) {
        return static_cast<Engine::TextAlignmentOptions>(
            (value & 0xFF00) | static_cast<int>(Engine::HorizontalAlignmentOptions::Right));
    }
    if (horizontal == static_cast<int>(Engine::HorizontalAlignmentOptions::Right)) {
        return static_cast<Engine::TextAlignmentOptions>(
            (value & 0xFF00) | static_cast<int>(Engine::HorizontalAlignmentOptions::Left));
    }
    return alignment;
}

Engine::TextAnchor ArabicTextHelper::InvertHorizontalTextAnchor(Engine::TextAnchor anchor) {
    static constexpr int table[] = {2, 1, 0, 5, 4, 3, 8, 7, 6};
    const int value = static_cast<int>(anchor);
    if (value < 0 || value > 8) {
        return anchor;
    }
    return static_cast<Engine::TextAnchor>(table[value]);
}

} // namespace Corvane::Localization
