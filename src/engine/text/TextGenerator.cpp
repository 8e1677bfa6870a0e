/*
 * Turns a string and its settings into textured quads in cached stages. Parse strips the rich text
 * tags, Shape picks a font and a width for each character, LayOut breaks and places the lines, and
 * PopulateMesh builds quads that EmitQuads hands to the vertex helper. SetText and SetSettings
 * drop just the stages a change touches; EnsureShaped and EnsureLaid rebuild them on demand, so a
 * method that reads a stage calls one of them first. With auto-sizing on, EnsureLaid may shape and
 * lay the text out at several sizes before it keeps one. Layout measures y down from the rect's
 * top, and the mesh stage turns that into y up.
 */
#include "engine/text/TextGenerator.h"

#include "base/Utf8.h"
#include "core/runtime/Runtime.h"
#include "engine/TextureImage.h"
#include "engine/VertexHelper.h"
#include "engine/text/FontAsset.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAdvances.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fribidi/fribidi.h>
#include <limits>
#include <map>
#include <optional>

namespace Corvane::Engine {

namespace {
// The current runtime's counts; text made with no runtime is not counted.
struct Counts {
    std::atomic<std::uint64_t> Shapes{0};
    std::atomic<std::uint64_t> Layouts{0};
};

// Null when no runtime is current, so both callers test the result before they use it.
Counts* CurrentCounts() {
    Core::Runtime* runtime = Core::Runtime::TryCurrent();
    return runtime ? &runtime->GetOrCreate<Counts>() : nullptr;
}

// Takes a pointer to member so that one function serves both counters; reads 0 when there is no
// runtime.
std::uint64_t Read(std::atomic<std::uint64_t> Counts::*count) {
    const Counts* counts = CurrentCounts();
    return counts ? (counts->*count).load(std::memory_order_relaxed) : 0;
}

// Relaxed order is enough because the count stands alone: no other data is published through it.
void Add(std::atomic<std::uint64_t> Counts::*count) {
    if (Counts* counts = CurrentCounts()) {
        (counts->*count).fetch_add(1, std::memory_order_relaxed);
    }
}

// Bits of the style byte that Parse builds and Shape and PopulateMesh test, so one character can
// carry several styles at once.
constexpr std::uint8_t Bold = 1, Italic = 2, Underline = 4, Strike = 8;
constexpr char32_t Ellipsis = 0x2026;
constexpr char32_t MissingGlyph = 0x25A1;
// Stands for no limit when measuring. It is large but finite, so the alignment arithmetic in
// LayOut still yields finite numbers.
constexpr float Unbounded = 1e7f;
} // namespace

namespace TextStats {
std::uint64_t ShapeCount() {
    return Read(&Counts::Shapes);
}
std::uint64_t LayoutCount() {
    return Read(&Counts::Layouts);
}
} // namespace TextStats

// ---- rich text ----

namespace {

// One character that survived tag parsing, with the style in force at its place. Sizes stay
// relative to the base size here, so EnsureLaid can parse once and shape the same list at many
// sizes.
struct StyledChar {
    char32_t c;
    // Position in the code points of the source text, tags included: in "<b>x" the x has index 3.
    int index;
    std::uint8_t style;
    float sizeScale; // size = sizeScale * base + sizeOffset
    float sizeOffset;
    Color color;
    // False means that no colour tag is open; color is then a white filler and the drawing tint is
    // used instead.
    bool hasColor;
    // Of an <alpha=#AA> tag: multiplies the colour's alpha.
    float alpha;
};

// Lowercases a tag so that "<B>" and "<COLOR=#FF0000>" match. A character outside ASCII becomes
// '?', which keeps one output byte per character and matches no tag name.
std::string Ascii(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        out.push_back(c < 0x80 ? static_cast<char>(std::tolower(static_cast<int>(c))) : '?');
    }
    return out;
}

// Expects lowercase, which holds for tags because Ascii has lowered them. Returns -1 for anything
// that is not a hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Accepts a listed name or '#' with 3, 4, 6 or 8 hex digits; any other input gives nullopt, and
// the tag is then drawn as text.
std::optional<Color> ParseColor(const std::string& v) {
    static const std::map<std::string, Color> names = {{"black", Color::black()},
                                                       {"white", Color::white()},
                                                       {"red", Color::red()},
                                                       {"green", Color::green()},
                                                       {"blue", Color::blue()},
                                                       {"yellow", Color(1, 0.92f, 0.016f)},
                                                       {"orange", Color::FromBytes(255, 128, 0)},
                                                       {"purple", Color::FromBytes(160, 32, 240)}};
    if (auto it = names.find(v); it != names.end()) {
        return it->second;
    }
    if (v.size() < 2 || v[0] != '#') {
        return std::nullopt;
    }
    std::vector<int> d;
    for (std::size_t i = 1; i < v.size(); ++i) {
        const int h = HexDigit(v[i]);
        if (h < 0) {
            return std::nullopt;
        }
        d.push_back(h);
    }
    // Short forms repeat each digit, which is the same as multiplying by 17: "#f80" gives 255,
    // 136, 0. Long forms join two digits: "#ff8000" gives 15*16+15 = 255, 8*16+0 = 128 and 0.
    auto byte = [&](std::size_t i, bool doubled) { return doubled ? d[i] * 17 : d[i] * 16 + d[i + 1]; };
    switch (d.size()) {
    case 3:
        return Color::FromBytes(byte(0, true), byte(1, true), byte(2, true));
    case 4:
        return Color::FromBytes(byte(0, true), byte(1, true), byte(2, true), byte(3, true));
    case 6:
        return Color::FromBytes(byte(0, false), byte(2, false), byte(4, false));
    case 8:
        return Color::FromBytes(byte(0, false), byte(2, false), byte(4, false), byte(6, false));
    default:
        return std::nullopt;
    }
}

// The whole string must be one finite number of at most 12 characters. "12px" fails because strtof
// stops before the end, and "inf" fails the isfinite test.
std::optional<float> ParseNumber(const std::string& s) {
    if (s.empty() || s.size() > 12) {
        return std::nullopt;
    }
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

// A size as a linear function of the base size. Keeping both parts lets nested relative tags
// combine before the base is known: with base 20, "size=150%" then "size=+4" gives scale 1.5 and
// offset 4, so 34.
struct SizeState {
    float scale = 1, offset = 0;
};

// Applies one tag to the style state; false when it is not a tag we know
// (then it is drawn as text).
struct TagState {
    // Depth counters, not flags, so in "<b><b>x</b>y</b>" the y is still bold. Closing tags stop
    // at 0, so a stray one cannot cancel a later opening tag.
    int bold = 0, italic = 0, underline = 0, strike = 0;
    // Innermost colour last; empty means that the text's own colour applies.
    std::vector<Color> colors;
    // The first entry is the base size and is not popped, so sizes.back() is valid at any time.
    std::vector<SizeState> sizes{SizeState{}};
    // Not a stack: a new alpha tag replaces the value, which then lasts until the next one.
    float alpha = 1;

    // Takes the text between the angle brackets, already lowercased. The state is changed only on
    // the paths that return true, so a malformed tag leaves the style as it was.
    bool Apply(const std::string& tag) {
        if (tag == "b")
            return ++bold, true;
        if (tag == "/b")
            return bold = std::max(0, bold - 1), true;
        if (tag == "i")
            return ++italic, true;
        if (tag == "/i")
            return italic = std::max(0, italic - 1), true;
        if (tag == "u")
            return ++underline, true;
        if (tag == "/u")
            return underline = std::max(0, underline - 1), true;
        if (tag == "s")
            return ++strike, true;
        if (tag == "/s")
            return strike = std::max(0, strike - 1), true;
        if (tag == "/color") {
            // Without an open colour this does nothing but still returns true, so the stray
            // closing tag is swallowed, not drawn.
            if (!colors.empty())
                colors.pop_back();
            return true;
        }
        if (tag == "/size") {
            if (sizes.size() > 1)
                sizes.pop_back();
            return true;
        }
        if (tag.rfind("color=", 0) == 0) {
            std::string v = tag.substr(6);
            // Quotes are optional: color="red" and color=red both reach ParseColor as red.
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
                v = v.substr(1, v.size() - 2);
            if (auto c = ParseColor(v)) {
                colors.push_back(*c);
                return true;
            }
            return false;
        }
        // Needs exactly two hex digits after "alpha=#", which makes 9 characters in all;
        // "alpha=#80" gives 128/255, about 0.5.
        if (tag.rfind("alpha=#", 0) == 0 && tag.size() == 9) {
            const auto digit = [](char c) {
                return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            };
            const int high = digit(tag[7]), low = digit(tag[8]);
            if (high < 0 || low < 0)
                return false;
            alpha = static_cast<float>(high * 16 + low) / 255.0f;
            return true;
        }
        if (tag.rfind("size=", 0) == 0) {
            std::string v = tag.substr(5);
            // Relative sizes build on the innermost open size, not on the base size. This is a
            // copy, so the push_back below cannot leave it dangling.
            const SizeState cur = sizes.back();
            SizeState next;
            if (v.size() > 1 && v.back() == '%') {
                auto p = ParseNumber(v.substr(0, v.size() - 1));
                if (!p || *p < 0)
                    return false;
                // Scales both parts, so a percentage acts on the whole current size: inside 1.5 *
                // base + 4, "size=50%" becomes 0.75 * base + 2, which is 17 for base 20.
                next = {cur.scale * *p / 100, cur.offset * *p / 100};
            } else if (v.size() > 2 && v.substr(v.size() - 2) == "em") {
                auto p = ParseNumber(v.substr(0, v.size() - 2));
                if (!p || *p < 0)
                    return false;
                next = {cur.scale * *p, cur.offset * *p};
            } else if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
                // The sign stays in the string and strtof reads it. The result can fall below zero
                // for a small base; Shape clamps it.
                auto p = ParseNumber(v);
                if (!p)
                    return false;
                next = {cur.scale, cur.offset + *p};
            } else {
                auto p = ParseNumber(v);
                if (!p || *p < 0)
                    return false;
                // A scale of 0 drops the base size, so an absolute size stays the same whatever
                // size auto-sizing tries.
                next = {0, *p};
            }
            sizes.push_back(next);
            return true;
        }
        // An unknown tag returns false, and Parse then draws its '<' and the characters after it
        // as ordinary text.
        return false;
    }
};

// Yields the drawn characters in source order. With rich off, tags are not looked for and the text
// passes through whole, with baseStyle as its style.
std::vector<StyledChar> Parse(const std::u32string& text, bool rich, FontStyles baseStyle) {
    std::vector<StyledChar> out;
    out.reserve(text.size());
    TagState state;
    const std::uint8_t base =
        static_cast<std::uint8_t>((HasStyle(baseStyle, FontStyles::Bold) ? Bold : 0) |
                                  (HasStyle(baseStyle, FontStyles::Italic) ? Italic : 0) |
                                  (HasStyle(baseStyle, FontStyles::Underline) ? Underline : 0) |
                                  (HasStyle(baseStyle, FontStyles::Strikethrough) ? Strike : 0));
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (rich && text[i] == U'<') {
            // Looks for either bracket, so a '<' met first means that this one opens no tag: in "a
            // < b <b>c" the first '<' is drawn and "<b>" is still applied.
            const std::size_t close = text.find_first_of(U"<>", i + 1);
            // Rejects an empty "<>" and anything with more than 62 characters between the
            // brackets, which also keeps the copy made by Ascii small.
            if (close != std::u32string::npos && text[close] == U'>' && close > i + 1 && close - i < 64) {
                if (state.Apply(Ascii(std::u32string_view(text).substr(i + 1, close - i - 1)))) {
                    // The loop's own increment then steps past the '>'.
                    i = close;
                    continue;
                }
            }
        }
        // Tags add to the base style and cannot remove it: "</b>" in text whose font style is bold
        // leaves it bold.
        const std::uint8_t style =
            static_cast<std::uint8_t>(base | (state.bold ? Bold : 0) | (state.italic ? Italic : 0) |
                                      (state.underline ? Underline : 0) | (state.strike ? Strike : 0));
        const SizeState size = state.sizes.back();
        out.push_back({text[i], static_cast<int>(i), style, size.scale, size.offset,
                       state.colors.empty() ? Color::white() : state.colors.back(), !state.colors.empty(),
                       state.alpha});
    }
    return out;
}

} // namespace

// ---- shaping ----

struct TextGenerator::Shaped {
    struct Char {
        char32_t c;      // as drawn (a missing one replaced)
        char32_t source; // as written
        // Copied from StyledChar::index, so it still counts code points of the source text with
        // its tags.
        int index;
        std::uint8_t style;
        float size;
        Color color;
        bool hasColor;
        float alpha = 1;
        std::shared_ptr<FontAsset> font; // the asset whose glyph is drawn
        bool syntheticBold, syntheticItalic;
        // advance already includes the character spacing. kern is the gap to the character before,
        // applied ahead of this one and ignored at the start of a line.
        float advance, kern;
        float ascent, descent, lineSkip; // of the text's own font at this size
        // Whether there is a picture to draw. It is false for blanks, control characters,
        // characters of size 0 and the later letters of a joined run.
        bool ink;
        int runLength; // >0: the first of that many letters shaped and drawn together
    };
    std::vector<Char> chars;
    float baseSize = 0;
    float spacePerLine = 0; // extra space between lines
};

namespace {

// Blank characters take up room but have no picture, and at a line's end they do not count in its
// width.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x00A0;
}
// Leaves out the no-break space U+00A0: it is blank, but no line is cut after it and justification
// does not stretch it.
bool IsBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}
bool IsLineBreak(char32_t c) {
    return c == U'\n';
}
// These take no width, apart from the tab, which Shape gives one. A carriage return falls in here,
// so "\r\n" makes one line break, not two.
bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F || c == 0xFEFF || c == 0x200B;
}

using FontChoice = StyledFont;

FontChoice Styled(const std::shared_ptr<FontAsset>& font, bool bold, bool italic) {
    return StyledFont::Of(font, bold, italic);
}

// The first font of the chain (the styled font, then its fallbacks, depth
// first) that has `c`.
std::optional<FontChoice> FindFont(const std::shared_ptr<FontAsset>& font, char32_t c, bool bold, bool italic,
                                   std::vector<const FontAsset*>& seen) {
    // A font already visited is skipped, which ends the recursion when fallback lists refer back
    // to each other.
    if (std::find(seen.begin(), seen.end(), font.get()) != seen.end()) {
        return std::nullopt;
    }
    seen.push_back(font.get());
    FontChoice styled = Styled(font, bold, italic);
    if (styled.font->HasCharacter(c)) {
        return styled;
    }
    // The styled font can lack a character that the plain one has; the plain font is then used
    // with synthetic bold or italic, before any fallback is tried.
    if (font->HasCharacter(c)) {
        return FontChoice{font, bold, italic};
    }
    for (const auto& f : font->fallbackFontAssets()) {
        if (auto hit = FindFont(f, c, bold, italic, seen)) {
            return hit;
        }
    }
    return std::nullopt;
}

// Arabic letters and marks in logical order that no one has put into
// presentation forms yet (U+FB50 and above are already shaped).
// Digits and punctuation of the block stay single glyphs (a run of digits
// would otherwise be laid out right to left).
bool NeedsJoining(char32_t c) {
    return (c >= 0x0620 && c <= 0x065F) || (c >= 0x066E && c <= 0x06D3) || (c >= 0x06D5 && c <= 0x06EF) ||
           (c >= 0x06FA && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF);
}

// Runs of such letters of one font, size and style are shaped together by
// the font renderer (HarfBuzz), which joins them; the run's first letter
// carries its width and picture, the others take no room of their own.
// Text already in presentation forms never gets here, so it is not shaped twice.
void ShapeRuns(TextGenerator::Shaped& out, const TextSettings& s) {
    // Must run after fonts and sizes are chosen, since it compares them, and before layout, which
    // reads the widths it changes.
    auto& chars = out.chars;
    for (std::size_t a = 0; a < chars.size();) {
        if (!NeedsJoining(chars[a].c)) {
            ++a;
            continue;
        }
        std::size_t b = a + 1;
        while (b < chars.size() && NeedsJoining(chars[b].c) && chars[b].font == chars[a].font &&
               chars[b].size == chars[a].size && chars[b].syntheticBold == chars[a].syntheticBold &&
               chars[b].syntheticItalic == chars[a].syntheticItalic) {
            ++b;
        }
        // A single letter keeps the advance and picture it was given by Shape, with runLength 0.
        if (b - a >= 2) {
            std::u32string run;
            for (std::size_t i = a; i < b; ++i) {
                run.push_back(chars[i].c);
            }
            auto& first = chars[a];
            FontFace& face =
                first.font->Face(std::max(first.size, 1.0f), first.syntheticBold, first.syntheticItalic);
            // RunAdvance is in pixels of the face, so it is scaled to the character's size.
            // Character spacing is added once for the whole run, not between its joined letters.
            first.advance = static_cast<float>(face.RunAdvance(run)) * first.size / face.pixelSize() +
                            s.characterSpacing * first.size / 100;
            first.runLength = static_cast<int>(b - a);
            for (std::size_t i = a + 1; i < b; ++i) {
                // The characters stay in the list, so indices and counts still match the text.
                // With zero width and no ink they add nothing to the line, and drawing skips them.
                chars[i].advance = 0;
                chars[i].kern = 0;
                chars[i].ink = false;
            }
        }
        a = b;
    }
}

std::shared_ptr<const TextGenerator::Shaped> Shape(const std::vector<StyledChar>& parsed,
                                                   const TextSettings& s, float baseSize) {
    Add(&Counts::Shapes);
    auto out = std::make_shared<TextGenerator::Shaped>();
    out->baseSize = baseSize;
    out->spacePerLine = s.lineSpacing * baseSize / 100;
    // Without a font there are no characters, so the layout has no lines and the mesh no quads;
    // baseSize is still set for FontSizeUsed.
    if (!s.font) {
        return out;
    }
    out->chars.reserve(parsed.size());
    std::vector<const FontAsset*> seen;
    for (const StyledChar& p : parsed) {
        TextGenerator::Shaped::Char ch{};
        ch.source = p.c;
        ch.c = p.c;
        ch.index = p.index;
        ch.style = p.style;
        // Relative tags can give a negative or huge size, for example "size=-30" at base 20. The
        // clamp makes that 0, and such a character is then handled as one with no width and no
        // ink.
        ch.size = std::clamp(p.sizeScale * baseSize + p.sizeOffset, 0.0f, 500.0f);
        ch.color = p.color;
        ch.hasColor = p.hasColor;
        ch.alpha = p.alpha;
        const bool bold = (p.style & Bold) != 0, italic = (p.style & Italic) != 0;
        const FontChoice own = Styled(s.font, bold, italic);
        FontFace& ownFace = own.font->Face(std::max(ch.size, 1.0f), own.syntheticBold, own.syntheticItalic);
        // The face is asked for at least 1 pixel, while the character may be smaller, so its
        // metrics are multiplied by size / pixelSize to bring them back to the wanted size.
        const float k = ch.size / ownFace.pixelSize();
        // Line metrics come from the text's own font even when a fallback draws the glyph, so one
        // borrowed character does not change the height of its line.
        ch.ascent = static_cast<float>(ownFace.ascent()) * k;
        ch.descent = static_cast<float>(ownFace.descent()) * k;
        ch.lineSkip = static_cast<float>(ownFace.lineSkip()) * k * s.lineSpacingScale;
        if (IsControl(p.c) || ch.size <= 0) {
            ch.font = own.font;
            // A tab is as wide as four spaces of the own font; it does not align to tab stops.
            ch.advance = p.c == U'\t' ? static_cast<float>(ownFace.GlyphMetrics(U' ').advance) * 4 * k : 0;
            out->chars.push_back(std::move(ch));
            continue;
        }
        // The list is shared between characters to save allocations. It must be emptied before
        // each search, or fonts visited for the last character would be skipped.
        seen.clear();
        std::optional<FontChoice> found = FindFont(s.font, p.c, bold, italic, seen);
        if (!found) {
            seen.clear();
            found = FindFont(s.font, MissingGlyph, bold, italic, seen);
            // A character that no font has is drawn as the missing-glyph box, or as '?' when the
            // fonts lack the box too. source keeps the original, so line breaks and reading order
            // still follow the text as written.
            ch.c = found ? MissingGlyph : U'?';
            if (!found) {
                found = own;
            }
        }
        ch.font = found->font;
        ch.syntheticBold = found->syntheticBold;
        ch.syntheticItalic = found->syntheticItalic;
        FontFace& face = ch.font->Face(std::max(ch.size, 1.0f), ch.syntheticBold, ch.syntheticItalic);
        const float fk = ch.size / face.pixelSize();
        ch.advance =
            static_cast<float>(face.GlyphMetrics(ch.c).advance) * fk + s.characterSpacing * ch.size / 100;
        ch.ink = !IsSpace(ch.c);
        if (!out->chars.empty()) {
            const auto& prev = out->chars.back();
            // Kerning is asked for only between neighbours of the same font, size and synthetic
            // weight, because the pair is looked up in a single face.
            if (prev.font == ch.font && prev.size == ch.size && prev.syntheticBold == ch.syntheticBold) {
                ch.kern = static_cast<float>(face.Kerning(prev.c, ch.c)) * fk;
            }
        }
        out->chars.push_back(std::move(ch));
    }
    ShapeRuns(*out, s);
    return out;
}

} // namespace

// ---- layout ----

struct TextGenerator::Laid {
    // Shared with the generator's cache or, under auto-sizing, owned by this layout alone at its
    // own size. Drawing reads its characters by the same indices as info.characterInfo.
    std::shared_ptr<const Shaped> shaped;
    TextInfo info;
    float fontSize = 0;
    float blockHeight = 0;
    float maxWidth = 0;
    bool fits = true;      // its lines, at their full height, fit the rect
    bool fitsWidth = true; // its lines fit across, no word cut
    // Set when the Ellipsis mode cut lines and at least one line was kept; the two positions below
    // mean something only then.
    bool ellipsis = false;
    float ellipsisX = 0, ellipsisBaseline = 0;
    int ellipsisFrom = -1; // the character the ellipsis takes its style from
};

namespace {

struct Line {
    int first, end; // [first, end)
};

// Left-to-right drawing order of one right-to-left line: the characters
// from the right, with runs of digits and Latin letters kept in their order.
std::vector<int> VisualOrder(const TextInfo& info, int first, int end) {
    // Needs a non-empty range; the caller checks characterCount first.
    const auto len = static_cast<FriBidiStrIndex>(end - first);
    std::vector<FriBidiChar> str(static_cast<std::size_t>(len));
    for (int i = first; i < end; ++i) {
        str[static_cast<std::size_t>(i - first)] = info.characterInfo[static_cast<std::size_t>(i)].character;
    }
    std::vector<FriBidiCharType> types(str.size());
    std::vector<FriBidiBracketType> brackets(str.size());
    std::vector<FriBidiLevel> levels(str.size());
    std::vector<FriBidiStrIndex> map(str.size());
    for (std::size_t i = 0; i < map.size(); ++i) {
        map[i] = static_cast<FriBidiStrIndex>(i);
    }
    fribidi_get_bidi_types(str.data(), len, types.data());
    fribidi_get_bracket_types(str.data(), len, types.data(), brackets.data());
    // The paragraph direction is fixed to right-to-left and not detected, so a line that starts
    // with a Latin word is still laid out from the right.
    FriBidiParType base = FRIBIDI_PAR_RTL;
    bool ordered =
        fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, levels.data()) != 0 &&
        fribidi_reorder_line(0, types.data(), len, 0, base, levels.data(), nullptr, map.data()) != 0;
    std::vector<int> out(str.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        // If FriBidi reports failure, the line is simply reversed, so each character still gets
        // one place.
        out[i] = first + (ordered ? map[i] : static_cast<int>(out.size() - 1 - i));
    }
    return out;
}

// Cuts the text into lines at `width`; `brokeWord` says whether a word had
// to be cut because it was wider than a line.
std::vector<Line> BreakLines(const TextGenerator::Shaped& s, float width, bool wrap, bool& brokeWord) {
    std::vector<Line> lines;
    const int n = static_cast<int>(s.chars.size());
    brokeWord = false;
    int lineStart = 0;
    int i = 0;
    float x = 0;
    int lastBreak = -1; // first character after a run of spaces in this line
    while (i < n) {
        const auto& c = s.chars[static_cast<std::size_t>(i)];
        if (IsLineBreak(c.source)) {
            // The newline belongs to the line it ends, so the lines together cover the characters
            // without gaps.
            lines.push_back({lineStart, i + 1});
            lineStart = i + 1;
            i = lineStart;
            x = 0;
            lastBreak = -1;
            continue;
        }
        const float step = (i == lineStart ? 0 : c.kern) + c.advance;
        // Spaces do not start a new line even when they pass the width; they hang over the edge. A
        // break is noted at the first character after the run of spaces.
        if (IsBreakingSpace(c.source)) {
            x += step;
            ++i;
            if (i < n && !IsBreakingSpace(s.chars[static_cast<std::size_t>(i)].source)) {
                lastBreak = i;
            }
            continue;
        }
        // The test i > lineStart makes a line take at least one character, so the loop moves on
        // even when a single glyph is wider than the rect. The 0.01 absorbs rounding when a line
        // fits exactly.
        if (wrap && x + step > width + 0.01f && i > lineStart) {
            // Goes back to the last break if this line has one. With characters 10 wide and width
            // 35, "aa bb" fails at the first b (30 + 10 > 35), so the lines are "aa " and "bb".
            // Without a break, the word is cut here.
            int cut = lastBreak > lineStart ? lastBreak : i;
            if (cut == i && lastBreak <= lineStart) {
                brokeWord = true;
            }
            lines.push_back({lineStart, cut});
            lineStart = cut;
            // The characters from the cut on are measured again, since the first of them now
            // starts a line and loses its kerning.
            i = cut;
            x = 0;
            lastBreak = -1;
            continue;
        }
        // A lone character wider than the line counts as a cut word as well, so auto-sizing goes
        // on to smaller sizes.
        if (wrap && i == lineStart && step > width + 0.01f) {
            brokeWord = true;
        }
        x += step;
        ++i;
    }
    // Text that ends in a newline gets one more, empty line: "a\n" gives [0, 2) and [2, 2).
    if (lineStart < n || lines.empty() ||
        (n > 0 && IsLineBreak(s.chars[static_cast<std::size_t>(n - 1)].source))) {
        if (n > 0 || lines.empty()) {
            lines.push_back({lineStart, n});
        }
    }
    if (n == 0) {
        lines.clear();
    }
    return lines;
}

// The overflow modes that drop the lines a rect's height does not hold.
bool Cuts(TextOverflowModes overflow) {
    return overflow == TextOverflowModes::Truncate || overflow == TextOverflowModes::Ellipsis ||
           overflow == TextOverflowModes::Page || overflow == TextOverflowModes::Linked;
}

// The top and bottom of the letters' pictures, on their baselines as laid
// out (y down from the rect's top); none when no letter has ink. Draws the
// letters' pictures, which drawing needs anyway.
std::optional<std::pair<float, float>> LettersExtent(const TextGenerator::Shaped& s, const TextInfo& info) {
    std::optional<std::pair<float, float>> extent;
    for (std::size_t i = 0; i < s.chars.size(); ++i) {
        const auto& c = s.chars[i];
        // Hidden characters are left out, so lines dropped by a cutting mode do not count towards
        // the extent.
        if (!c.ink || !c.font || !info.characterInfo[i].isVisible) {
            continue;
        }
        FontFace& face = c.font->Face(std::max(c.size, 1.0f), c.syntheticBold, c.syntheticItalic);
        std::u32string run;
        for (int k = 0; k < c.runLength; ++k) {
            run.push_back(s.chars[i + static_cast<std::size_t>(k)].c);
        }
        // A joined run has one picture, kept with its first letter; runLength is 0 for other
        // characters, which leaves run empty and picks the single glyph.
        const FontFace::Bitmap& b = run.empty() ? face.GlyphBitmap(c.c) : face.RunBitmap(run);
        if (!b.page) {
            continue;
        }
        const float k = c.size / face.pixelSize();
        // b.top is the offset of the picture's top from the baseline, counted downwards, so it is
        // negative for a letter that rises above it.
        const float top = info.characterInfo[i].baseline + static_cast<float>(b.top) * k;
        const float bottom = top + static_cast<float>(b.height) * k;
        extent = extent ? std::pair{std::min(extent->first, top), std::max(extent->second, bottom)}
                        : std::pair{top, bottom};
    }
    return extent;
}

// Whether the letters' pictures are no taller than the rect (`rectHeight`),
// give or take a pixel at each edge: the drawn baseline is rounded to a
// whole pixel, and a letter's outermost row is its antialiased edge. Such
// letters are drawn inside it (KeepLettersInside), wherever their line is.
bool LettersFitHeight(const TextGenerator::Shaped& s, const TextInfo& info, float rectHeight) {
    const auto extent = LettersExtent(s, info);
    // Text without ink fits any height.
    return !extent || extent->second - extent->first <= rectHeight + 2;
}

// A line placed by its font's metrics can still hang a letter past the rect
// (a script whose letters reach below its font's descent); when the letters
// fit its height (LettersFitHeight), the block moves just far enough to hold
// them, or to centre them when they fit only with the pixel at each edge.
// Letters already inside, give or take that pixel, stay put.
void KeepLettersInside(TextGenerator::Laid& laid, float rectHeight) {
    const auto extent = LettersExtent(*laid.shaped, laid.info);
    if (!extent) {
        return;
    }
    const auto [top, bottom] = *extent;
    if (bottom - top > rectHeight + 2 || (top >= -1 && bottom <= rectHeight + 1)) {
        return;
    }
    // With a rect 20 high, letters from -3 to 18 are 21 tall, so they are centred: the shift is
    // (20 + 3 - 18) / 2 = 2.5, giving -0.5 to 20.5. Letters from -3 to 15 do fit, so the next
    // branch replaces this with 3, giving 0 to 18.
    float shift = (rectHeight - top - bottom) / 2;
    if (bottom - top <= rectHeight) {
        shift = bottom > rectHeight ? rectHeight - bottom : -top;
    }
    // Characters, lines and ellipsis move by the same amount, so the distances between lines stay
    // as laid out.
    for (TextCharacterInfo& ci : laid.info.characterInfo) {
        ci.baseline += shift;
    }
    for (TextLineInfo& l : laid.info.lineInfo) {
        l.ascender += shift;
        l.baseline += shift;
        l.descender += shift;
    }
    laid.ellipsisBaseline += shift;
}

std::unique_ptr<TextGenerator::Laid> LayOut(std::shared_ptr<const TextGenerator::Shaped> shaped,
                                            const TextSettings& st, Vector2 size) {
    Add(&Counts::Layouts);
    auto laid = std::make_unique<TextGenerator::Laid>();
    const TextGenerator::Shaped& s = *shaped;
    laid->fontSize = s.baseSize;
    bool brokeWord = false;
    // An infinite or very large width gives one line per newline, which is how the preferred size
    // is measured.
    const std::vector<Line> lines = BreakLines(s, size.x, st.wordWrap, brokeWord);
    TextInfo& info = laid->info;
    info.characterCount = static_cast<int>(s.chars.size());
    info.characterInfo.resize(s.chars.size());
    // Line metrics and pen positions from each line's start.
    float y = 0;
    float maxWidth = 0;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        TextLineInfo l;
        l.firstCharacterIndex = line.first;
        // Inclusive, so an empty line has a last index one below its first, and loops up to it run
        // zero times.
        l.lastCharacterIndex = line.end - 1;
        l.characterCount = line.end - line.first;
        float asc = 0, desc = 0, skip = 0;
        float x = 0, contentEnd = 0;
        for (int i = line.first; i < line.end; ++i) {
            const auto& c = s.chars[static_cast<std::size_t>(i)];
            // A line with mixed sizes takes the largest ascent, descent and line skip among its
            // characters, so a big word pushes its whole line down.
            asc = std::max(asc, c.ascent);
            desc = std::max(desc, c.descent);
            skip = std::max(skip, c.lineSkip);
            x += i == line.first ? 0 : c.kern;
            auto& ci = info.characterInfo[static_cast<std::size_t>(i)];
            ci.character = c.source;
            ci.index = c.index;
            ci.lineNumber = static_cast<int>(li);
            ci.originX = x;
            ci.xAdvance = c.advance;
            ci.pointSize = c.size;
            ci.isVisible = c.ink;
            ci.hasColor = c.hasColor;
            ci.color = c.color;
            x += c.advance;
            // The width ends at the last character that is not blank, so trailing spaces do not
            // shift centred or right-aligned text.
            if (!IsSpace(c.source) && !IsLineBreak(c.source)) {
                contentEnd = x;
            }
            l.visibleCharacterCount += c.ink ? 1 : 0;
        }
        // The extra spacing goes between lines only, not above the first or below the last.
        if (li > 0) {
            y += s.spacePerLine;
        }
        l.width = contentEnd;
        l.lineHeight = skip;
        l.ascender = y;
        l.baseline = y + asc;
        l.descender = y + asc + desc;
        y += skip;
        maxWidth = std::max(maxWidth, contentEnd);
        info.lineInfo.push_back(l);
    }
    laid->blockHeight = y;
    laid->maxWidth = maxWidth;
    // Without wrapping no word is cut, so the widest line itself is compared with the rect.
    laid->fitsWidth = !brokeWord && (st.wordWrap || maxWidth <= size.x + 0.01f);
    // Decided before any line is dropped below. Auto-sizing relies on that: after a cut the
    // remaining lines would appear to fit at any size.
    laid->fits = laid->fitsWidth && y <= size.y + 0.01f;

    // Lines that do not fit the height, for the cutting overflow modes.
    const bool cuts = Cuts(st.overflow);
    if (cuts && y > size.y + 0.01f) {
        std::size_t kept = 0;
        while (kept < info.lineInfo.size() &&
               info.lineInfo[kept].ascender + info.lineInfo[kept].lineHeight <= size.y + 0.01f) {
            ++kept;
        }
        // The characters stay in the list, so characterCount and the indices still cover the whole
        // text; they are only marked as hidden.
        for (std::size_t li = kept; li < info.lineInfo.size(); ++li) {
            for (int i = info.lineInfo[li].firstCharacterIndex; i <= info.lineInfo[li].lastCharacterIndex;
                 ++i) {
                info.characterInfo[static_cast<std::size_t>(i)].isVisible = false;
            }
        }
        info.lineInfo.resize(kept);
        // If not even one line fits, there is no place for an ellipsis and nothing is drawn.
        if (st.overflow == TextOverflowModes::Ellipsis && kept > 0) {
            TextLineInfo& last = info.lineInfo.back();
            int from = last.lastCharacterIndex;
            if (from >= 0) {
                const auto& style = s.chars[static_cast<std::size_t>(from)];
                FontFace& face =
                    style.font->Face(std::max(style.size, 1.0f), style.syntheticBold, style.syntheticItalic);
                const float dots =
                    static_cast<float>(face.GlyphMetrics(Ellipsis).advance) * style.size / face.pixelSize();
                // Drop characters from the end until the ellipsis fits.
                int end = last.lastCharacterIndex;
                while (end >= last.firstCharacterIndex) {
                    const auto& ci = info.characterInfo[static_cast<std::size_t>(end)];
                    const bool blank = IsSpace(ci.character) || IsLineBreak(ci.character);
                    // Blanks are dropped as well, so the dots follow a letter directly. With width
                    // 100 and dots 12 wide, a letter ending at 95 is hidden (107), while one
                    // ending at 88 stays (100).
                    if (!blank && ci.originX + ci.xAdvance + dots <= size.x + 0.01f) {
                        break;
                    }
                    info.characterInfo[static_cast<std::size_t>(end)].isVisible = false;
                    --end;
                }
                const float at = end >= last.firstCharacterIndex
                                     ? info.characterInfo[static_cast<std::size_t>(end)].originX +
                                           info.characterInfo[static_cast<std::size_t>(end)].xAdvance
                                     : 0;
                laid->ellipsis = true;
                // Still measured from the line's start; the alignment loop below adds the line's
                // offset.
                laid->ellipsisX = at;
                laid->ellipsisFrom = from;
                // The width must include the dots before alignment, or a centred or right-aligned
                // line would be placed as if they were not there.
                last.width = at + dots;
            }
        }
        // The block is now only as high as the kept lines, and vertical alignment works with that
        // height.
        y = info.lineInfo.empty() ? 0 : info.lineInfo.back().ascender + info.lineInfo.back().lineHeight;
    }
    info.lineCount = static_cast<int>(info.lineInfo.size());

    // Place the block in the rect.
    float top = 0;
    const float firstAsc = info.lineInfo.empty() ? 0 : info.lineInfo[0].baseline - info.lineInfo[0].ascender;
    switch (VerticalPart(st.alignment)) {
    case VerticalAlignmentOptions::Top:
        top = 0;
        break;
    case VerticalAlignmentOptions::Bottom:
        top = size.y - y;
        break;
    case VerticalAlignmentOptions::Baseline:
        // Puts the first line's baseline on the middle of the rect, whatever the number of lines.
        top = size.y / 2 - firstAsc;
        break;
    case VerticalAlignmentOptions::Capline:
        // Puts the first baseline 0.64 of its ascent below the middle: with height 40 and ascent
        // 10, top is 20 - 3.6 = 16.4 and the baseline is at 26.4.
        top = size.y / 2 - firstAsc * 0.36f;
        break;
    case VerticalAlignmentOptions::Middle:
    case VerticalAlignmentOptions::Geometry:
    default:
        top = (size.y - y) / 2;
        break;
    }
    const HorizontalAlignmentOptions h = HorizontalPart(st.alignment);
    for (std::size_t li = 0; li < info.lineInfo.size(); ++li) {
        TextLineInfo& l = info.lineInfo[li];
        const float free = size.x - l.width;
        float offset = 0;
        float perSpace = 0;
        // Compares with the line count from before cutting, so the last kept line of a cut text is
        // still stretched under Justified, as more of its paragraph follows.
        const bool lastOfParagraph =
            li + 1 == lines.size() ||
            (l.characterCount > 0 &&
             IsLineBreak(info.characterInfo[static_cast<std::size_t>(l.lastCharacterIndex)].character));
        switch (h) {
        case HorizontalAlignmentOptions::Center:
        case HorizontalAlignmentOptions::Geometry:
            offset = free / 2;
            break;
        case HorizontalAlignmentOptions::Right:
            offset = free;
            break;
        case HorizontalAlignmentOptions::Justified:
        case HorizontalAlignmentOptions::Flush:
            // Justified leaves a paragraph's last line at its natural width, while Flush stretches
            // that one too.
            if (h == HorizontalAlignmentOptions::Flush || !lastOfParagraph) {
                int spaces = 0;
                for (int i = l.firstCharacterIndex; i <= l.lastCharacterIndex; ++i) {
                    const auto& ci = info.characterInfo[static_cast<std::size_t>(i)];
                    // originX is still measured from the line's start here, so comparing it with
                    // the width leaves out trailing spaces, which must not take a share.
                    spaces += IsBreakingSpace(ci.character) && ci.originX < l.width ? 1 : 0;
                }
                perSpace = spaces > 0 && free > 0 ? free / static_cast<float>(spaces) : 0;
            }
            break;
        default:
            break;
        }
        float spread = 0;
        for (int i = l.firstCharacterIndex; i <= l.lastCharacterIndex; ++i) {
            auto& ci = info.characterInfo[static_cast<std::size_t>(i)];
            // Read before spread grows, so a space stays where it is and the characters after it
            // move. The comparison with l.width also needs the old originX, which is overwritten
            // only afterwards.
            const float x = ci.originX + spread;
            if (IsBreakingSpace(ci.character) && ci.originX < l.width) {
                spread += perSpace;
            }
            ci.originX = offset + x;
            ci.baseline = top + l.baseline;
        }
        if (st.rightToLeft && l.characterCount > 0) {
            // Spaces that end the line in reading order hang off its left end.
            float trailing = 0;
            for (int i = l.lastCharacterIndex; i >= l.firstCharacterIndex; --i) {
                const auto& ci = info.characterInfo[static_cast<std::size_t>(i)];
                if (!IsSpace(ci.character) && !IsLineBreak(ci.character)) {
                    break;
                }
                trailing += ci.xAdvance;
            }
            float pen = offset - trailing;
            // Places the characters afresh from left to right, replacing the positions set above;
            // the baselines stay.
            for (int i : VisualOrder(info, l.firstCharacterIndex, l.lastCharacterIndex + 1)) {
                auto& ci = info.characterInfo[static_cast<std::size_t>(i)];
                ci.originX = pen;
                pen += ci.xAdvance + (IsBreakingSpace(ci.character) ? perSpace : 0);
            }
        }
        if (laid->ellipsis && li + 1 == info.lineInfo.size()) {
            laid->ellipsisX = st.rightToLeft ? offset : offset + laid->ellipsisX;
            laid->ellipsisBaseline = top + l.baseline;
        }
        // Line metrics become positions in the rect only now, since the loops above need them
        // relative to the block.
        l.ascender += top;
        l.baseline += top;
        l.descender += top;
    }
    // Moved last, because s refers to the object that shaped holds and is used up to this point.
    laid->shaped = std::move(shaped);
    return laid;
}

} // namespace

// ---- the generator ----

struct TextGenerator::Mesh {
    struct Quad {
        std::shared_ptr<TextureImage> page;
        UIVertex v[4];
        // Of the text's lines, which a mirrored drawing turns back one by
        // one; -1 for a sign (a line with no letter or digit, such as an
        // arrow), which turns with the mirror as a picture does.
        int line;
    };
    // Stored unmirrored and sorted by page, so the same cache serves both plain and mirrored
    // drawing.
    std::vector<Quad> quads;
    // This and the next three fields form the cache key; PopulateMesh rebuilds the quads when one
    // of them differs.
    std::uint64_t laidVersion = 0;
    Rect rect;
    float scale = 0;
    Color tint;
};

TextGenerator::TextGenerator() = default;
TextGenerator::~TextGenerator() = default;
// Copies only the text and the settings. The caches are rebuilt on first use, so two generators do
// not share a layout or a mesh.
TextGenerator::TextGenerator(const TextGenerator& other) : _text(other._text), _settings(other._settings) {}

TextGenerator& TextGenerator::operator=(const TextGenerator& other) {
    if (this != &other) {
        // Goes through the setters, so caches survive when the assigned text or settings are equal
        // to the present ones.
        SetText(other._text);
        SetSettings(other._settings);
    }
    return *this;
}

// Returns whether the text changed. A change drops the shaping, the layout and both preferred
// sizes, since they all come from the text.
bool TextGenerator::SetText(std::string text) {
    if (text == _text) {
        return false;
    }
    _text = std::move(text);
    _shaped.reset();
    _laidValid = false;
    _preferred.reset();
    // Marks the cached height as stale; PreferredHeight compares the asked width with this value.
    _preferredHeightWidth = -1;
    return true;
}

bool TextGenerator::SetSettings(const TextSettings& settings) {
    if (settings == _settings) {
        return false;
    }
    // Copies of the new settings with some fields set back to the old values: if a copy equals the
    // old settings, only those fields changed. A field not listed here therefore causes full
    // reshaping, which is the cautious default for new ones.
    TextSettings colourOnly = settings;
    colourOnly.color = _settings.color;
    TextSettings placementOnly = colourOnly;
    placementOnly.alignment = _settings.alignment;
    placementOnly.overflow = _settings.overflow;
    placementOnly.rightToLeft = _settings.rightToLeft;
    const bool reshape = !(placementOnly == _settings);
    const bool relayout = !(colourOnly == _settings);
    _settings = settings;
    // The preferred sizes go only with the shaping: they are measured without overflow, and
    // neither alignment nor direction alters a line's width or height.
    if (reshape) {
        _shaped.reset();
        _preferred.reset();
        _preferredHeightWidth = -1;
    }
    if (relayout) {
        _laidValid = false;
    }
    return true;
}

void TextGenerator::EnsureShaped() {
    if (!_shaped) {
        // Under auto-sizing the shared shaping is at the largest size, so the preferred sizes
        // report what the text would take at that size.
        const float base = _settings.enableAutoSizing ? _settings.fontSizeMax : _settings.fontSize;
        _shaped = Shape(Parse(Base::Utf8::ToCodePoints(_text), _settings.richText, _settings.fontStyle),
                        _settings, base);
    }
}

void TextGenerator::EnsureLaid(Vector2 size) {
    if (_laidValid && _laidSize == size) {
        return;
    }
    EnsureShaped();
    _laidSize = size;
    _laidValid = true;
    // Tells PopulateMesh that its quads are out of date, even if rect, scale and tint are the
    // same.
    ++_laidVersion;
    if (!_settings.enableAutoSizing) {
        _laid = LayOut(_shaped, _settings, size);
        KeepLettersInside(*_laid, size.y);
        return;
    }
    // The largest size when its letters fit: a text that shows whole keeps
    // its size in every script. Else the largest size in quarter points whose
    // lines fit, by bisection (the size a text too long for its box has
    // always shrunk to); the smallest allowed size when none does.
    const auto parsed = Parse(Base::Utf8::ToCodePoints(_text), _settings.richText, _settings.fontStyle);
    // Sizes are whole numbers of quarter units, rounded inwards to stay in the range: a minimum of
    // 10.1 gives 41, that is 10.25, and a maximum of 18.3 gives 73, that is 18.25. If the range is
    // empty, both ends become the minimum.
    const int lo0 = static_cast<int>(std::ceil(std::max(_settings.fontSizeMin, 0.25f) * 4));
    const int hi0 = std::max(lo0, static_cast<int>(std::floor(_settings.fontSizeMax * 4)));
    auto at = [&](int q) {
        // Reuses the cached shaping when the largest size is an exact quarter; with a maximum of
        // 18.3 it differs from 18.25 and the text is shaped again.
        auto shaped = q == hi0 && _shaped->baseSize == static_cast<float>(q) / 4
                          ? _shaped
                          : Shape(parsed, _settings, static_cast<float>(q) / 4);
        return LayOut(std::move(shaped), _settings, size);
    };
    std::unique_ptr<Laid> best = at(hi0);
    // A block taller than the rect by its lines' height alone still shows
    // whole when its letters stay inside: a tall script's font (Arabic) has
    // far more line height than its letters use. The cutting modes drop such
    // a line, so for them the lines decide.
    const bool lettersFit = best->fits || (best->fitsWidth && !Cuts(_settings.overflow) &&
                                           LettersFitHeight(*best->shaped, best->info, size.y));
    if (!lettersFit) {
        int lo = lo0, hi = hi0 - 1;
        std::unique_ptr<Laid> found;
        while (lo <= hi) {
            // For sizes 10 to 20 the search covers 40 to 79, as 80 has been tried, and begins at
            // 60, that is 15. If that fits, it goes on from 61, otherwise below 60. It takes for
            // granted that when a size fits, smaller ones do too.
            const int mid = (lo + hi + 1) / 2;
            auto l = at(mid);
            if (l->fits) {
                found = std::move(l);
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        best = found ? std::move(found) : at(lo0);
    }
    _laid = std::move(best);
    KeepLettersInside(*_laid, size.y);
}

// The reference points into the current layout, so it holds only until a later call replaces that
// layout.
const TextInfo& TextGenerator::Info(Vector2 size) {
    EnsureLaid(size);
    return _laid->info;
}

float TextGenerator::FontSizeUsed(Vector2 size) {
    EnsureLaid(size);
    return _laid->fontSize;
}

float TextGenerator::PreferredWidth() {
    // Kept as a whole layout although only its width is read; its positions, aligned in an
    // unbounded rect, have no use.
    if (!_preferred) {
        EnsureShaped();
        TextSettings unwrapped = _settings;
        unwrapped.wordWrap = false;
        unwrapped.overflow = TextOverflowModes::Overflow;
        _preferred = LayOut(_shaped, unwrapped, {Unbounded, Unbounded});
    }
    return _preferred->maxWidth;
}

float TextGenerator::PreferredHeight(float width) {
    if (_preferredHeightWidth != width) {
        EnsureShaped();
        TextSettings open = _settings;
        // Overflow keeps every line, so the height is that of the whole text wrapped at this
        // width.
        open.overflow = TextOverflowModes::Overflow;
        _preferredHeight = LayOut(_shaped, open, {width, Unbounded})->blockHeight;
        _preferredHeightWidth = width;
    }
    return _preferredHeight;
}

// Measures another text with the present settings, leaving the caches alone and storing nothing,
// so each call shapes and lays out anew.
Vector2 TextGenerator::PreferredValues(const std::string& text, float width) {
    TextSettings open = _settings;
    open.overflow = TextOverflowModes::Overflow;
    const float base = _settings.enableAutoSizing ? _settings.fontSizeMax : _settings.fontSize;
    auto shaped = Shape(Parse(Base::Utf8::ToCodePoints(text), _settings.richText, _settings.fontStyle),
                        _settings, base);
    auto laid = LayOut(shaped, open, {width, Unbounded});
    return {laid->maxWidth, laid->blockHeight};
}

TextInfo TextGenerator::InfoOf(const std::string& text, Vector2 size) const {
    // Works on a copy, so the full layout, auto-sizing included, can run without disturbing this
    // generator's caches. The result is returned by value because the copy dies here.
    TextGenerator other(*this);
    other.SetText(text);
    return other.Info(size);
}

// ---- mesh ----

void EmitQuads(VertexHelper& vh, const std::vector<TextGenerator::Mesh::Quad>& quads);

namespace {

// Per line, whether it holds a letter or a digit: what a reader reads,
// where a line of signs alone (an arrow, a chevron) is a picture.
std::vector<bool> LinesThatRead(const TextInfo& info) {
    std::vector<bool> reads(info.lineInfo.size(), false);
    for (const TextCharacterInfo& c : info.characterInfo) {
        const FriBidiCharType type = fribidi_get_bidi_type(c.character);
        const auto at = static_cast<std::size_t>(c.lineNumber);
        // Characters of lines dropped by a cutting mode still carry their old line number, which
        // can lie past the end of lineInfo.
        if (at < reads.size() && (FRIBIDI_IS_LETTER(type) || FRIBIDI_IS_NUMBER(type))) {
            reads[at] = true;
        }
    }
    return reads;
}

} // namespace

void TextGenerator::PopulateMesh(VertexHelper& vh, const Rect& rect, float scale, Color tint) {
    EnsureLaid(rect.size());
    const Laid& laid = *_laid;
    const Shaped& s = *laid.shaped;
    // A zero or negative scale would break the division in snap, so it counts as 1.
    scale = scale > 0 ? scale : 1;
    using Quad = Mesh::Quad;
    if (!_mesh) {
        _mesh = std::make_unique<Mesh>();
    }
    std::vector<Quad>& quads = _mesh->quads;
    if (_mesh->laidVersion == _laidVersion && _mesh->rect == rect && _mesh->scale == scale &&
        _mesh->tint == tint) {
        EmitQuads(vh, quads);
        return;
    }
    quads.clear();
    _mesh->laidVersion = _laidVersion;
    _mesh->rect = rect;
    _mesh->scale = scale;
    _mesh->tint = tint;
    // Rounds to a whole device pixel, which keeps glyph edges sharp. At scale 2, 10.3 becomes
    // 20.6, then 21, then 10.5.
    auto snap = [scale](float v) { return std::round(v * scale) / scale; };
    // glyph and bar capture this by reference and store it in their quads, so it must be set
    // before they are called.
    int line = 0; // of the quads being made
    auto colorOf = [&](const Shaped::Char& c) {
        // A tag's colour replaces the tint's red, green and blue but is still multiplied by the
        // tint's alpha, so fading the text fades tagged parts too. The alpha tag applies in both
        // cases, even with overrideColorTags on.
        const Color base = c.hasColor && !_settings.overrideColorTags
                               ? Color(c.color.r, c.color.g, c.color.b, c.color.a * tint.a)
                               : tint;
        return Color(base.r, base.g, base.b, base.a * c.alpha);
    };
    auto glyph = [&](const Shaped::Char& c, char32_t cp, float penX, float baseline,
                     std::u32string_view run = {}) {
        // The face is chosen at the size on screen, while the quad is sized in rect units through
        // k. At size 20 and scale 2, a face of 40 pixels gives k = 0.5.
        FontFace& face = c.font->Face(std::max(c.size * scale, 1.0f), c.syntheticBold, c.syntheticItalic);
        const FontFace::Bitmap& b = run.empty() ? face.GlyphBitmap(cp) : face.RunBitmap(run);
        if (!b.page) {
            return;
        }
        const float k = c.size / face.pixelSize(); // units per face pixel
        const float x0 = rect.x + snap(penX) + static_cast<float>(b.left) * k;
        // Turns the layout's downward y into the mesh's upward y, measured from the rect's upper
        // edge.
        const float yTop = rect.yMax() - snap(baseline) - static_cast<float>(b.top) * k;
        const float x1 = x0 + static_cast<float>(b.width) * k;
        const float y1 = yTop - static_cast<float>(b.height) * k;
        // The page's width divides both x and y, so texture coordinates rely on square pages.
        const float p = static_cast<float>(b.page->width());
        const float u0 = static_cast<float>(b.x) / p, u1 = static_cast<float>(b.x + b.width) / p;
        const float v0 = 1 - static_cast<float>(b.y) / p, v1 = 1 - static_cast<float>(b.y + b.height) / p;
        const Color col = colorOf(c);
        quads.push_back({b.page,
                         {{{x0, y1, 0}, col, {u0, v1}},
                          {{x0, yTop, 0}, col, {u0, v0}},
                          {{x1, yTop, 0}, col, {u1, v0}},
                          {{x1, y1, 0}, col, {u1, v1}}},
                         line});
    };
    auto bar = [&](const Shaped::Char& c, float x0, float x1, float yDown, float thickness) {
        const GlyphAtlas::Slot w = GlyphAtlas::WhiteBlock();
        const float p = static_cast<float>(w.page->width());
        // The four corners share one texture point, a pixel inside the white block, so the bar is
        // a flat fill in the character's colour.
        const Vector2 uv{(static_cast<float>(w.x) + 1) / p, 1 - (static_cast<float>(w.y) + 1) / p};
        const float top = rect.yMax() - yDown;
        const Color col = colorOf(c);
        quads.push_back({w.page,
                         {{{rect.x + x0, top - thickness, 0}, col, uv},
                          {{rect.x + x0, top, 0}, col, uv},
                          {{rect.x + x1, top, 0}, col, uv},
                          {{rect.x + x1, top - thickness, 0}, col, uv}},
                         line});
    };
    const auto& ci = laid.info.characterInfo;
    const std::vector<bool> reads = LinesThatRead(laid.info);
    // Gives -1 for a line of signs alone, which is how EmitQuads knows to let it turn with the
    // mirror.
    const auto lineOf = [&reads](int at) { return at >= 0 && reads[static_cast<std::size_t>(at)] ? at : -1; };
    for (std::size_t i = 0; i < s.chars.size(); ++i) {
        const auto& c = s.chars[i];
        if (!ci[i].isVisible) {
            continue;
        }
        line = lineOf(ci[i].lineNumber);
        if (c.runLength > 0) {
            std::u32string run;
            for (std::size_t k = i; k < i + static_cast<std::size_t>(c.runLength); ++k) {
                run.push_back(s.chars[k].c);
            }
            glyph(c, c.c, ci[i].originX, ci[i].baseline, run);
        } else {
            glyph(c, c.c, ci[i].originX, ci[i].baseline);
        }
        if (c.style & (Underline | Strike)) {
            // At least one device pixel, so thin lines do not vanish: at scale 1, size 28 gives 2,
            // and size 10 gives 1 instead of 0.71.
            const float thickness = std::max(1.0f / scale, c.size / 14);
            if (c.style & Underline) {
                // For a joined run the first letter's advance is the width of the whole run, so
                // one bar covers all its letters.
                bar(c, ci[i].originX, ci[i].originX + ci[i].xAdvance, ci[i].baseline + c.descent * 0.35f,
                    thickness);
            }
            if (c.style & Strike) {
                bar(c, ci[i].originX, ci[i].originX + ci[i].xAdvance, ci[i].baseline - c.ascent * 0.3f,
                    thickness);
            }
        }
    }
    if (laid.ellipsis && laid.ellipsisFrom >= 0) {
        line = lineOf(static_cast<int>(laid.info.lineInfo.size()) - 1);
        glyph(s.chars[static_cast<std::size_t>(laid.ellipsisFrom)], Ellipsis, laid.ellipsisX,
              laid.ellipsisBaseline);
    }
    // Groups quads by atlas page, so EmitQuads changes texture once per page. The stable sort
    // keeps the order of quads within a page, such as a strike over its letter.
    std::stable_sort(quads.begin(), quads.end(),
                     [](const Quad& a, const Quad& b) { return a.page.get() < b.page.get(); });
    EmitQuads(vh, quads);
}

// Drawn mirrored, each line that reads has its quads turned around the
// middle of the line's own ink: the mirror then shows the glyphs and their
// order forward, in the box the mirrored layout gave the line.
void EmitQuads(VertexHelper& vh, const std::vector<TextGenerator::Mesh::Quad>& quads) {
    // Gathered in a pass of its own, since sorting by page can scatter a line's quads and the turn
    // needs the full extent first. It stays empty when not mirrored, or when no line reads.
    std::vector<std::pair<float, float>> spans; // per line: ink's left and right, local x
    if (vh.mirrored()) {
        for (const TextGenerator::Mesh::Quad& q : quads) {
            if (q.line < 0) {
                continue;
            }
            const auto at = static_cast<std::size_t>(q.line);
            if (at >= spans.size()) {
                spans.resize(at + 1,
                             {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()});
            }
            for (const UIVertex& v : q.v) {
                spans[at] = {std::min(spans[at].first, v.position.x),
                             std::max(spans[at].second, v.position.x)};
            }
        }
    }
    const TextureImage* current = nullptr;
    for (const TextGenerator::Mesh::Quad& q : quads) {
        if (q.page.get() != current) {
            // Must come before the quads that use the page; it is repeated only when the page
            // changes.
            vh.SetTexture(q.page);
            current = q.page.get();
        }
        if (spans.empty() || q.line < 0) {
            vh.AddQuad(q.v);
            continue;
        }
        const auto [left, right] = spans[static_cast<std::size_t>(q.line)];
        // A copy is turned, because the quads are the cached ones and may be drawn again
        // unmirrored.
        UIVertex turned[4] = {q.v[0], q.v[1], q.v[2], q.v[3]};
        for (UIVertex& v : turned) {
            // Reflects about the middle of the line: for ink from 10 to 50, a quad from 10 to 20
            // moves to 40 to 50.
            v.position.x = left + right - v.position.x;
        }
        vh.AddQuad(turned);
    }
    // Clears the texture, so that quads added later do not pick up the last glyph page.
    vh.SetTexture(nullptr);
}

} // namespace Corvane::Engine
