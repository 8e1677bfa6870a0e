/*
 * Decodes UTF-8 in one forward pass: the lead byte fixes how many continuation bytes follow and
 * the range of the first, the loop gathers their bits, and AppendCodePoint writes one or two
 * UTF-16 units. Malformed input does not stop the conversion.
 */
#include "storage/packages/Utf8.h"

#include <cstdint>

namespace Corvane::CVR {

namespace {

constexpr char16_t Replacement = 0xFFFD;

void AppendCodePoint(std::u16string& out, std::uint32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
        return;
    }
    // U+1F600 leaves 0xF600 here: the upper ten bits give 0xD83D and the lower ten 0xDE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: no sequence gives more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        int trail = 0;
        std::uint32_t cp = 0;
        // The allowed range of the first continuation byte excludes overlong
        // forms, surrogates and values above U+10FFFF.
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            trail = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            trail = 2;
            cp = lead & 0x0F;
            if (lead == 0xE0) {
                low = 0xA0;
            } else if (lead == 0xED) {
                high = 0x9F;
            }
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            trail = 3;
            cp = lead & 0x07;
            if (lead == 0xF0) {
                low = 0x90;
            } else if (lead == 0xF4) {
                high = 0x8F;
            }
        } else {
            // A stray continuation byte, 0xC0, 0xC1 or anything from 0xF5 up cannot start a
            // sequence, so it is replaced alone.
            out.push_back(Replacement);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        int seen = 0;
        while (seen < trail && j < utf8.size()) {
            const auto b = static_cast<std::uint8_t>(utf8[j]);
            const std::uint8_t lo = seen == 0 ? low : 0x80;
            const std::uint8_t hi = seen == 0 ? high : 0xBF;
            if (b < lo || b > hi) {
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
            ++j;
            ++seen;
        }
        if (seen == trail) {
            AppendCodePoint(out, cp);
        } else {
            out.push_back(Replacement);
        }
        // j stands on the byte that broke the sequence, which is then decoded afresh: E2 82 41
        // gives U+FFFD and the letter A.
        i = j;
    }
    return out;
}

} // namespace Corvane::CVR
