/*
 * Converts between UTF-8, code points and UTF-16 units. The reading functions loop over Next,
 * which moves the position by at least one byte per call, so the loops end on malformed text too.
 * They differ in what they do with an empty result: IsValid and Decode stop, while ToUtf16 and
 * ToCodePoints put in U+FFFD and go on. Writing goes through Append, one code point at a time.
 */
#include "base/Utf8.h"

#include <cstdint>
#include <optional>

namespace Corvane::Base::Utf8 {
namespace {

constexpr char16_t Replacement = 0xFFFD;

// Decodes the character at `pos` and moves past it. For an ill-formed
// sequence it returns nothing and moves past its maximal ill-formed prefix
// (at least one byte). The allowed range of the first continuation byte
// excludes overlong forms, surrogates and values above U+10FFFF.
std::optional<char32_t> Next(std::string_view text, std::size_t& pos) {
    // The caller must keep `pos` below the text's size; it is not tested here.
    const auto lead = static_cast<std::uint8_t>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int trail = 0;
    char32_t cp = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trail = 1;
        cp = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trail = 2;
        cp = lead & 0x0Fu;
        if (lead == 0xE0) {
            // E0 80 80 would be an overlong zero; from A0 on, the value is at least 0x800.
            low = 0xA0;
        } else if (lead == 0xED) {
            // ED A0 80 would decode to the surrogate D800.
            high = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trail = 3;
        cp = lead & 0x07u;
        if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F;
        }
    } else {
        // Bytes 80 to C1 and F5 to FF cannot start a character, so one is skipped alone.
        ++pos;
        return std::nullopt;
    }
    std::size_t j = pos + 1;
    int seen = 0;
    while (seen < trail && j < text.size()) {
        const auto b = static_cast<std::uint8_t>(text[j]);
        const std::uint8_t lo = seen == 0 ? low : 0x80;
        const std::uint8_t hi = seen == 0 ? high : 0xBF;
        // The byte that does not fit is left unread, as it may start the next character: E2 82 41
        // gives one failure and then "A".
        if (b < lo || b > hi) {
            break;
        }
        // For E2 82 AC the value grows from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3Fu);
        ++j;
        ++seen;
    }
    pos = j;
    if (seen != trail) {
        return std::nullopt;
    }
    return cp;
}

} // namespace

bool IsValid(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (!Next(text, pos)) {
            return false;
        }
    }
    return true;
}

bool Decode(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = Next(text, pos);
        if (!c) {
            return false;
        }
        out.push_back(*c);
    }
    return true;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input: no sequence gives more units than it has bytes.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = Next(text, pos);
        if (!c) {
            out.push_back(Replacement);
        } else if (*c < 0x10000) {
            out.push_back(static_cast<char16_t>(*c));
        } else {
            // U+1F600 leaves 0xF600, which splits into D83D and DE00.
            const char32_t v = *c - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    return out;
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = Next(text, pos);
        out.push_back(c ? *c : char32_t{Replacement});
    }
    return out;
}

void Append(std::string& out, char32_t c) {
    // Must come before the length is chosen, so that the replacement gets its own three bytes.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        c = Replacement;
    }
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string FromCodePoints(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        Append(out, c);
    }
    return out;
}

} // namespace Corvane::Base::Utf8
