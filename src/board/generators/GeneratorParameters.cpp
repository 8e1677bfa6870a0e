/*
 * Turns a seed text into generator parameters and pads short texts to full length. FromSeed
 * decodes the UTF-8 text to code points, validates the whole of it, then reads seed, pairs digit
 * and count from fixed positions, keeping a fallback for a field that cannot be read. Validation
 * accepts the decimal digits of many scripts while the parsers take ASCII only, so a valid text
 * may still yield fallback values.
 */
#include "board/generators/GeneratorParameters.h"

#include "base/Utf8.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Corvane::Tallyrun::Generators {
namespace {

// The first code point of every block of ten decimal digits in the Basic
// Multilingual Plane (Unicode 14). Seed texts are checked against the same
// notion of "decimal digit" on every device; characters outside the plane
// are never digits there.
constexpr std::array<char32_t, 37> DecimalDigitZeroes = {
    0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
    0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
    0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

bool IsDecimalDigit(char32_t c) {
    // The upper bound is exclusive: the block at 0x0660 covers 0x0660 to 0x0669.
    return std::any_of(DecimalDigitZeroes.begin(), DecimalDigitZeroes.end(),
                       [c](char32_t zero) { return c >= zero && c < zero + 10; });
}

// Hex digits as a number parses them: 0-9, A-F (the text is validated, so
// lower case never reaches here). False when any character is not one.
bool TryParseHex(const std::vector<char32_t>& text, std::size_t first, std::size_t count,
                 std::uint32_t& value) {
    // first + count must not exceed the text's size; FromSeed checks the length before it calls.
    value = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        const char32_t c = text[i];
        std::uint32_t digit = 0;
        if (c >= U'0' && c <= U'9') {
            digit = static_cast<std::uint32_t>(c - U'0');
        } else if (c >= U'A' && c <= U'F') {
            digit = static_cast<std::uint32_t>(c - U'A' + 10);
        } else {
            // The value then holds just the digits read so far, so it is meaningful only after a
            // true result.
            return false;
        }
        // Four bits per digit: "23" becomes 2 * 16 + 3 = 35. Eight digits fill the 32 bits
        // exactly; a ninth would push the first one out.
        value = (value << 4) | digit;
    }
    return true;
}

bool IsSeedValid(const std::vector<char32_t>& text) {
    return text.size() >= 9 && std::all_of(text.begin(), text.end(), [](char32_t c) {
               return IsDecimalDigit(c) || (c >= U'A' && c <= U'F');
           });
}

} // namespace

// A function-local static is built on first use, so the default initialiser of Mask can rely on it
// even during static initialisation.
const Gameplay::BitArray& GeneratorParameters::_MaskDefault() {
    static const Gameplay::BitArray mask{true};
    return mask;
}

// The numbers are stored as given, without range checks; a width below 1 is refused later, by the
// generator.
GeneratorParameters::GeneratorParameters(std::int32_t count, std::int32_t width, std::int32_t pairs,
                                         std::int32_t seed, std::int32_t maxAttempts,
                                         std::optional<Gameplay::BitArray> mask)
    : Count(count), Width(width), Mask(mask && !mask->empty() ? std::move(*mask) : _MaskDefault()),
      Pairs(pairs), Seed(seed), MaxAttempts(maxAttempts) {}

GeneratorParameters GeneratorParameters::FromSeed(std::string_view text, std::int32_t width,
                                                  std::int32_t pairs, std::int32_t maxAttempts,
                                                  std::optional<Gameplay::BitArray> mask) {
    std::int32_t seed = 0;
    std::int32_t count = CountDefaultCore;
    std::vector<char32_t> chars;
    std::uint32_t seedBits = 0;
    // The qualified name reaches the code-point check above; unqualified, the member that takes
    // UTF-8 text would be found. The seed must parse before the other fields are looked at, so a
    // non-ASCII digit among the first eight characters leaves seed, pairs and count at their
    // fallbacks.
    if (Base::Utf8::Decode(text, chars) && Generators::IsSeedValid(chars) &&
        TryParseHex(chars, 0, _RngSeedLength, seedBits)) {
        // The bits are read as two's complement: FFFFFFFF is -1.
        seed = static_cast<std::int32_t>(seedBits);
        std::int32_t pairsDigit = 0;
        // Index 8 exists because a valid text has at least 9 characters. An A means 11 here but 10
        // in the seed and count fields, hence the separate parser.
        if (TryFromHex(chars[_RngSeedLength], pairsDigit)) {
            pairs = pairsDigit;
        }
        std::uint32_t countBits = 0;
        // Two digits keep the count within 1 to 255; characters after the eleventh are ignored.
        if (chars.size() >= static_cast<std::size_t>(_MaxLength) &&
            TryParseHex(chars, _RngSeedLength + 1, 2, countBits) && countBits >= 1) {
            count = static_cast<std::int32_t>(countBits);
        }
    }
    return GeneratorParameters(count, width, pairs, seed, maxAttempts, std::move(mask));
}

bool GeneratorParameters::IsSeedValid(std::string_view text) {
    std::vector<char32_t> chars;
    return Base::Utf8::Decode(text, chars) && Generators::IsSeedValid(chars);
}

bool GeneratorParameters::TryFromHex(char32_t character, std::int32_t& value) {
    if (character >= U'0' && character <= U'9') {
        value = static_cast<std::int32_t>(character - U'0');
        return true;
    }
    if (character >= U'A' && character <= U'F') {
        value = static_cast<std::int32_t>(character) - 54;
        return true;
    }
    value = 0;
    return false;
}

std::string GeneratorParameters::FillLeadingZeroes(std::string_view text) {
    std::vector<char32_t> chars;
    // A malformed text is measured in bytes; it is no seed text either way.
    const std::size_t length = Base::Utf8::Decode(text, chars) ? chars.size() : text.size();
    if (length >= static_cast<std::size_t>(_MaxLength)) {
        return std::string(text);
    }
    // "323" becomes "00000000323", which reads as seed 0, 3 pairs and 35 cells.
    return std::string(static_cast<std::size_t>(_MaxLength) - length, '0') + std::string(text);
}

} // namespace Corvane::Tallyrun::Generators
