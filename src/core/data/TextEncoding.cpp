/*
 * Converts between UTF-8 text in memory and the byte forms of other encodings. Decode picks a
 * decoder by encoding; the UTF-16 and UTF-32 ones assemble code units from bytes and leave the
 * writing of UTF-8 to Base::Utf8::Append. ToBytes and FromBytes change only the container and
 * neither check nor convert.
 */
#include "core/data/TextEncoding.h"

#include "base/Exceptions.h"
#include "base/Utf8.h"

namespace Corvane::DataManagement::TextEncoding {

bool IsValidUtf8(std::string_view text) {
    return Base::Utf8::IsValid(text);
}

std::vector<std::uint8_t> ToUtf16LE(std::string_view text) {
    const std::u16string units = Base::Utf8::ToUtf16(text);
    std::vector<std::uint8_t> out;
    out.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        // The low byte goes first whatever the byte order of the machine: U+20AC gives AC 20.
        out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        out.push_back(static_cast<std::uint8_t>((unit >> 8) & 0xFF));
    }
    return out;
}

namespace {

constexpr char32_t Replacement = 0xFFFD;

std::string DecodeUtf16(std::span<const std::uint8_t> bytes, bool littleEndian) {
    const auto unit = [&](std::size_t i) {
        const auto first = bytes[i];
        const auto second = bytes[i + 1];
        return static_cast<char16_t>(littleEndian ? first | (second << 8) : (first << 8) | second);
    };
    std::string out;
    out.reserve(bytes.size());
    const std::size_t units = bytes.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t u = unit(i * 2);
        // A high surrogate counts only with a low one right after it, and the bound keeps the
        // look-ahead inside the input. If the next unit is no low surrogate, it is not consumed
        // and gets its own turn in the loop.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const char16_t low = unit((i + 1) * 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // For example D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra
                // increment skips the low half, which would otherwise be read again as a lone
                // surrogate.
                Base::Utf8::Append(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        // A lone surrogate becomes U+FFFD inside Append.
        Base::Utf8::Append(out, u);
    }
    // An odd last byte was left out of the unit count, so it is marked here instead of vanishing.
    if (bytes.size() % 2 != 0) {
        Base::Utf8::Append(out, Replacement);
    }
    return out;
}

std::string DecodeUtf32LE(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size() / 2);
    const std::size_t units = bytes.size() / 4;
    for (std::size_t i = 0; i < units; ++i) {
        // Each byte is widened before its shift, as a byte shifted by 24 as an int could reach the
        // sign bit.
        const auto* b = &bytes[i * 4];
        Base::Utf8::Append(out, static_cast<char32_t>(b[0]) | (static_cast<char32_t>(b[1]) << 8) |
                                    (static_cast<char32_t>(b[2]) << 16) |
                                    (static_cast<char32_t>(b[3]) << 24));
    }
    // One to three leftover bytes give a single replacement character.
    if (bytes.size() % 4 != 0) {
        Base::Utf8::Append(out, Replacement);
    }
    return out;
}

} // namespace

std::string Decode(std::span<const std::uint8_t> bytes, Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8: {
        std::string text(bytes.begin(), bytes.end());
        // Well-formed text, the usual case, is taken as it is.
        return Base::Utf8::IsValid(text) ? text : Base::Utf8::FromCodePoints(Base::Utf8::ToCodePoints(text));
    }
    case Encoding::Utf16LE:
        return DecodeUtf16(bytes, true);
    case Encoding::Utf16BE:
        return DecodeUtf16(bytes, false);
    case Encoding::Utf32LE:
        return DecodeUtf32LE(bytes);
    case Encoding::Ascii: {
        std::string out(bytes.begin(), bytes.end());
        for (char& c : out) {
            if (static_cast<unsigned char>(c) > 0x7F) {
                c = '?';
            }
        }
        return out;
    }
    case Encoding::Latin1: {
        std::string out;
        out.reserve(bytes.size());
        for (const std::uint8_t b : bytes) {
            // A Latin-1 byte is its own code point: E9 is U+00E9, written as the two bytes C3 A9.
            Base::Utf8::Append(out, b);
        }
        return out;
    }
    }
    // Reached only by a value cast to Encoding that is none of its enumerators.
    throw Base::ArgumentOutOfRangeException("encoding");
}

std::vector<std::uint8_t> ToBytes(std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string FromBytes(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

} // namespace Corvane::DataManagement::TextEncoding
