#include "core/data/TextEncoding.h"

#include <optional>

namespace Corvane::DataManagement::TextEncoding {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Decodes the code point at `pos` and advances past it; nullopt for an
// ill-formed sequence (overlong, surrogate, past U+10FFFF or truncated), after
// which `pos` has moved past its first byte.
std::optional<char32_t> Decode(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    std::size_t p = pos;
    for (int i = 0; i < extra; ++i, ++p) {
        if (p >= text.size() || (static_cast<unsigned char>(text[p]) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        value = (value << 6) | (static_cast<unsigned char>(text[p]) & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    pos = p;
    return value;
}

void PutUnit(std::vector<std::uint8_t>& out, char32_t unit) {
    out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    out.push_back(static_cast<std::uint8_t>((unit >> 8) & 0xFF));
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (!Decode(text, pos)) {
            return false;
        }
    }
    return true;
}

std::vector<std::uint8_t> ToUtf16LE(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() * 2);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t c = Decode(text, pos).value_or(Replacement);
        if (c >= 0x10000) {
            const char32_t v = c - 0x10000;
            PutUnit(out, 0xD800 + (v >> 10));
            PutUnit(out, 0xDC00 + (v & 0x3FF));
        } else {
            PutUnit(out, c);
        }
    }
    return out;
}

std::vector<std::uint8_t> ToBytes(std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

std::string FromBytes(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

} // namespace Corvane::DataManagement::TextEncoding
