#include "engine/text/ArabicShaper.h"

#include "base/Utf8.h"

#include <algorithm>
#include <fribidi/fribidi.h>
#include <optional>
#include <vector>

namespace Corvane::Engine::ArabicShaper {

namespace {

constexpr char32_t Shadda = 0x0651;

bool IsTashkeel(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

// The combined form of shadda with one vowel, or nothing.
std::optional<char32_t> CombinedWithShadda(char32_t vowel) {
    switch (vowel) {
    case 0x064C:
        return 0xFC5E;
    case 0x064D:
        return 0xFC5F;
    case 0x064E:
        return 0xFC60;
    case 0x064F:
        return 0xFC61;
    case 0x0650:
        return 0xFC62;
    case 0x0670:
        return 0xFC63;
    default:
        return std::nullopt;
    }
}

struct Tag {
    std::u32string text;
    std::u32string name; // lower-case name without "/" and attributes
    bool closing = false;
    int position = 0; // index in the tag-free line before which it stood
    int partner = -1; // the other tag of its pair
};

// Splits "<...>" tags off one line. A "<" with no ">" after it before the
// next "<" is a letter.
std::u32string StripTags(const std::u32string& line, std::vector<Tag>& tags) {
    std::u32string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == U'<') {
            std::size_t j = i + 1;
            while (j < line.size() && line[j] != U'>' && line[j] != U'<') {
                ++j;
            }
            if (j < line.size() && line[j] == U'>' && j > i + 1) {
                Tag t;
                t.text = line.substr(i, j - i + 1);
                t.closing = line[i + 1] == U'/';
                std::size_t k = i + (t.closing ? 2 : 1);
                while (k < j && line[k] != U'=' && line[k] != U' ') {
                    t.name.push_back(line[k] < 0x80
                                         ? static_cast<char32_t>(std::tolower(static_cast<int>(line[k])))
                                         : line[k]);
                    ++k;
                }
                t.position = static_cast<int>(out.size());
                tags.push_back(std::move(t));
                i = j;
                continue;
            }
        }
        out.push_back(line[i]);
    }
    // Pair each closing tag with the nearest open one of its name.
    std::vector<int> open;
    for (int i = 0; i < static_cast<int>(tags.size()); ++i) {
        if (!tags[i].closing) {
            open.push_back(i);
            continue;
        }
        for (int k = static_cast<int>(open.size()) - 1; k >= 0; --k) {
            if (tags[open[k]].name == tags[i].name) {
                tags[open[k]].partner = i;
                tags[i].partner = open[k];
                open.erase(open.begin() + k);
                break;
            }
        }
    }
    return out;
}

void ReplaceDigits(std::u32string& s) {
    int depth = 0;
    for (char32_t& c : s) {
        if (c == U'{') {
            ++depth;
        } else if (c == U'}') {
            depth = std::max(0, depth - 1);
        } else if (depth == 0 && c >= U'0' && c <= U'9') {
            c = 0x0660 + (c - U'0');
        }
    }
}

// Shapes one tag-free line; `map` receives, for each character of the
// result, the index in `line` it came from.
std::u32string ShapeLine(const std::u32string& line, const Options& o, std::vector<int>& map) {
    const auto len = static_cast<FriBidiStrIndex>(line.size());
    map.clear();
    if (len == 0) {
        return {};
    }
    std::vector<FriBidiChar> str(line.begin(), line.end());
    std::vector<FriBidiCharType> types(str.size());
    std::vector<FriBidiBracketType> brackets(str.size());
    std::vector<FriBidiLevel> levels(str.size());
    std::vector<FriBidiArabicProp> props(str.size());
    fribidi_get_bidi_types(str.data(), len, types.data());
    fribidi_get_bracket_types(str.data(), len, types.data(), brackets.data());
    // A line with Latin letters and no right-to-left one (an untranslated
    // text, a player's name) reads left to right, so its closing "!" or "."
    // stays at its end; any other line is a right-to-left paragraph.
    const auto isLetter = [](FriBidiCharType t, bool rtl) {
        return FRIBIDI_IS_LETTER(t) != 0 && FRIBIDI_IS_STRONG(t) != 0 && (FRIBIDI_IS_RTL(t) != 0) == rtl;
    };
    const bool rightToLeftLetter =
        std::any_of(types.begin(), types.end(), [&](FriBidiCharType t) { return isLetter(t, true); });
    const bool leftToRightLetter =
        std::any_of(types.begin(), types.end(), [&](FriBidiCharType t) { return isLetter(t, false); });
    FriBidiParType base = leftToRightLetter && !rightToLeftLetter ? FRIBIDI_PAR_LTR : FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, levels.data()) == 0) {
        map.resize(line.size());
        for (std::size_t i = 0; i < map.size(); ++i) {
            map[i] = static_cast<int>(i);
        }
        return line;
    }
    fribidi_get_joining_types(str.data(), len, props.data());
    fribidi_join_arabic(types.data(), len, levels.data(), props.data());
    fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAG_SHAPE_ARAB_PRES | FRIBIDI_FLAG_SHAPE_ARAB_LIGA,
                  levels.data(), len, props.data(), str.data());
    if (o.showTashkeel && o.combineTashkeel) {
        for (std::size_t i = 0; i + 1 < str.size(); ++i) {
            const bool shaddaFirst = str[i] == Shadda;
            const char32_t vowel = shaddaFirst ? str[i + 1] : str[i];
            if ((shaddaFirst || str[i + 1] == Shadda) && vowel != Shadda) {
                if (const auto combined = CombinedWithShadda(vowel)) {
                    str[i] = *combined; // keeps the mark's bidi type, so it stays after its letter
                    str[i + 1] = FRIBIDI_CHAR_FILL;
                }
            }
        }
    }
    std::vector<FriBidiStrIndex> order(str.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<FriBidiStrIndex>(i);
    }
    if (o.reverse && fribidi_reorder_line(FRIBIDI_FLAG_REORDER_NSM, types.data(), len, 0, base, levels.data(),
                                          str.data(), order.data()) == 0) {
        // Out of memory inside the library: the line stays in logical order.
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = static_cast<FriBidiStrIndex>(i);
        }
    }
    std::u32string out;
    out.reserve(str.size());
    for (std::size_t i = 0; i < str.size(); ++i) {
        // Ligatures leave a filler where their second letter was; a real
        // U+FEFF in the text goes the same way (it draws as nothing).
        if (str[i] != FRIBIDI_CHAR_FILL) {
            out.push_back(str[i]);
            map.push_back(order[i]);
        }
    }
    return out;
}

void Append(std::u32string& out, const std::u32string& s) {
    out.append(s);
}

std::u32string ShapeWithTags(const std::u32string& line, const Options& o) {
    std::vector<Tag> tags;
    std::u32string plain = o.preserveTags ? StripTags(line, tags) : line;
    // Diacritics go before shaping (they would only sit between letters);
    // tag positions follow the removal.
    if (!o.showTashkeel) {
        std::u32string kept;
        std::vector<int> newIndex(plain.size() + 1);
        for (std::size_t i = 0; i < plain.size(); ++i) {
            newIndex[i] = static_cast<int>(kept.size());
            if (!IsTashkeel(plain[i])) {
                kept.push_back(plain[i]);
            }
        }
        newIndex[plain.size()] = static_cast<int>(kept.size());
        for (Tag& t : tags) {
            t.position = newIndex[static_cast<std::size_t>(t.position)];
        }
        plain = std::move(kept);
    }
    if (o.useHinduNumbers) {
        ReplaceDigits(plain);
    }
    std::vector<int> map;
    const std::u32string shaped = ShapeLine(plain, o, map);
    if (tags.empty()) {
        return shaped;
    }
    // Tags that stand alone (no partner, or a pair around nothing) are
    // written before the character that followed them.
    std::u32string out;
    const int n = static_cast<int>(plain.size());
    auto standaloneBefore = [&](int logical) {
        for (const Tag& t : tags) {
            const bool pairedAroundSomething =
                t.partner >= 0 && tags[static_cast<std::size_t>(t.partner)].position != t.position;
            if (!pairedAroundSomething && t.position == logical) {
                Append(out, t.text);
            }
        }
    };
    if (!o.reverse) {
        for (int i = 0; i <= n; ++i) {
            for (const Tag& t : tags) {
                if (t.position == i) {
                    Append(out, t.text);
                }
            }
            if (i < n) {
                out.push_back(shaped[static_cast<std::size_t>(i)]);
            }
        }
        return out;
    }
    // The pairs around each character, outermost first; the open stack is
    // adjusted between characters so the written tags always nest.
    std::vector<int> pairs; // indexes of opening tags with a partner around something
    for (int i = 0; i < static_cast<int>(tags.size()); ++i) {
        const Tag& t = tags[static_cast<std::size_t>(i)];
        if (!t.closing && t.partner >= 0 &&
            tags[static_cast<std::size_t>(t.partner)].position != t.position) {
            pairs.push_back(i);
        }
    }
    std::vector<int> stack;
    std::vector<int> wanted;
    auto closeTo = [&](std::size_t keep) {
        while (stack.size() > keep) {
            Append(out,
                   tags[static_cast<std::size_t>(tags[static_cast<std::size_t>(stack.back())].partner)].text);
            stack.pop_back();
        }
    };
    for (std::size_t v = 0; v < shaped.size(); ++v) {
        const int logical = map[v];
        wanted.clear();
        for (int p : pairs) {
            const Tag& open = tags[static_cast<std::size_t>(p)];
            const Tag& close = tags[static_cast<std::size_t>(open.partner)];
            if (open.position <= logical && logical < close.position) {
                wanted.push_back(p); // already in opening order, so outermost first
            }
        }
        std::size_t common = 0;
        while (common < stack.size() && common < wanted.size() && stack[common] == wanted[common]) {
            ++common;
        }
        closeTo(common);
        standaloneBefore(logical);
        for (std::size_t k = common; k < wanted.size(); ++k) {
            Append(out, tags[static_cast<std::size_t>(wanted[k])].text);
            stack.push_back(wanted[k]);
        }
        out.push_back(shaped[v]);
    }
    closeTo(0);
    standaloneBefore(n);
    return out;
}

} // namespace

std::string Shape(std::string_view text, const Options& options) {
    const std::u32string all = Base::Utf8::ToCodePoints(text);
    std::u32string out;
    out.reserve(all.size());
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(all.find(U'\n', start), all.size());
        out.append(ShapeWithTags(all.substr(start, end - start), options));
        if (end == all.size()) {
            break;
        }
        out.push_back(U'\n');
        start = end + 1;
    }
    return Base::Utf8::FromCodePoints(out);
}

bool IsRightToLeft(char32_t c) {
    return FRIBIDI_IS_RTL(fribidi_get_bidi_type(static_cast<FriBidiChar>(c)));
}

} // namespace Corvane::Engine::ArabicShaper
