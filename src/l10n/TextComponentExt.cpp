#include "l10n/TextComponentExt.h"

#include <cmath>
#include <optional>

#include "base/Utf8.h"
#include "engine/text/TextComponent.h"
#include "l10n/ArabicTaggedString.h"

namespace Corvane::Localization {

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
        std::string result;
        for (int line = info.lineCount - 1; line >= 0; --line) {
            std::string piece = cut(info, info.lineInfo[static_cast<std::size_t>(line)]);
            // A line that ended at a break of its own must not get a second one.
            while (!piece.empty() && piece.back() == '\n') {
                piece.pop_back();
            }
            result += piece;
            if (line > 0) {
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
    return ReorderLines(textField, text, [&points](const Engine::TextInfo&, const Engine::TextLineInfo& line) {
        const int first = line.firstCharacterIndex;
        const int count = line.characterCount;
        if (first < 0 || static_cast<std::size_t>(first) >= points.size() || count <= 0) {
            return std::string();
        }
        return Base::Utf8::FromCodePoints(std::u32string_view(points).substr(static_cast<std::size_t>(first),
                                                                             static_cast<std::size_t>(count)));
    });
}

bool TextComponentExt::FixArabicLinesTagged(Engine::TextComponent& textField, ArabicTaggedString* taggedString) {
    std::optional<ArabicTaggedString> own;
    if (!taggedString) {
        own.emplace(textField.text());
        taggedString = &*own;
    }
    const std::string laidOut = taggedString->ConstructLtr();
    return ReorderLines(textField, laidOut, [taggedString](const Engine::TextInfo&, const Engine::TextLineInfo& line) {
        return taggedString->Substring(line.firstCharacterIndex, line.characterCount, true);
    });
}

Engine::TextAlignmentOptions ArabicTextTextHelper::InvertHorizontalTextAlignment(Engine::TextAlignmentOptions alignment) {
    const int value = static_cast<int>(alignment);
    const int horizontal = value & 0xFF;
    if (horizontal == static_cast<int>(Engine::HorizontalAlignmentOptions::Left)) {
        return static_cast<Engine::TextAlignmentOptions>((value & 0xFF00) | static_cast<int>(Engine::HorizontalAlignmentOptions::Right));
    }
    if (horizontal == static_cast<int>(Engine::HorizontalAlignmentOptions::Right)) {
        return static_cast<Engine::TextAlignmentOptions>((value & 0xFF00) | static_cast<int>(Engine::HorizontalAlignmentOptions::Left));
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
