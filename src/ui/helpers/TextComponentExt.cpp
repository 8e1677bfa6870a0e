/*
 * Rebuilds a component's text from its laid-out characters, one line at a time. FixArabicLines
 * passes ReorderLines a callback that cuts a line with LineText, which uses the small helpers to
 * compare colours, write them as hex and recognise breaks. The field's colour is read once before
 * the re-cutting starts, and characters are judged against that copy.
 */
#include "ui/helpers/TextComponentExt.h"

#include "base/Utf8.h"
#include "engine/text/TextComponent.h"
#include "l10n/TextComponentExt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::UI::TextComponentExt {

namespace {

// The limit is on the squared distance, so colours match within 0.00001. One byte step is about
// 0.0039, so colours a byte apart stay different.
bool SameColor(Engine::Color a, Engine::Color b) {
    const float dr = a.r - b.r;
    const float dg = a.g - b.g;
    const float db = a.b - b.b;
    const float da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

std::string HexOf(Engine::Color c) {
    // Clamping keeps each component to two hex digits, so six digits and the terminator fit the
    // buffer. A component of 0.5 becomes 127.5, rounds to 128 and prints as 80.
    auto byte = [](float v) {
        return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return buffer;
}

bool IsBreak(char32_t c) {
    return c == U'\n' || c == U'\r';
}

// One laid-out line, its closing break left out (the caller joins lines).
std::string LineText(const Engine::TextInfo& info, const Engine::TextLineInfo& line, Engine::Color fieldColor,
                     bool restoreTags) {
    // The index is inclusive. For an empty line, or one of breaks alone, it ends up before the
    // first character and the result is empty.
    int last = line.firstCharacterIndex + line.characterCount - 1;
    while (last >= line.firstCharacterIndex &&
           IsBreak(info.characterInfo[static_cast<std::size_t>(last)].character)) {
        --last;
    }
    std::u32string plain;
    std::string out;
    std::optional<Engine::Color> open;
    for (int i = line.firstCharacterIndex; i <= last; ++i) {
        const Engine::TextCharacterInfo& ch = info.characterInfo[static_cast<std::size_t>(i)];
        if (!restoreTags) {
            plain += ch.character;
            continue;
        }
        const Engine::Color color = ch.hasColor ? ch.color : fieldColor;
        // Back in the field's own colour, an open tag is closed after the pending run is flushed,
        // so the tag encloses just that run.
        if (SameColor(color, fieldColor)) {
            if (open) {
                out += Base::Utf8::FromCodePoints(plain) + "</color>";
                plain.clear();
                open.reset();
            }
        } else if (!open || !SameColor(*open, color)) {
            out += Base::Utf8::FromCodePoints(plain);
            plain.clear();
            // Going straight from one foreign colour to another closes the first tag before the
            // next opens, so tags do not nest.
            if (open) {
                out += "</color>";
            }
            out += "<color=#" + HexOf(color) + ">";
            open = color;
        }
        plain += ch.character;
    }
    out += Base::Utf8::FromCodePoints(plain);
    if (open) {
        out += "</color>";
    }
    return out;
}

} // namespace

void FixArabicLines(Engine::TextComponent& textField, bool restoreTags) {
    const Engine::Color fieldColor = textField.color();
    Localization::TextComponentExt::ReorderLines(
        textField, textField.text(),
        [fieldColor, restoreTags](const Engine::TextInfo& info, const Engine::TextLineInfo& line) {
            return LineText(info, line, fieldColor, restoreTags);
        });
}

} // namespace Corvane::Tallyrun::UI::TextComponentExt
