#pragma once

#include "board/model/BitArray.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Generators {

// What a start board is made from. The same values give the same board on
// every device, so a stored seed text rebuilds its field.
//
// Seed text: 8 hex digits of the seed (80000000 to FFFFFFFF are negative),
// one pairs digit (0-9, or A-F for 11-16), then optionally two hex digits of
// the cell count, e.g. "00000000323" is seed 0, 3 pairs, 35 cells.
struct GeneratorParameters {
    static constexpr std::int32_t CountDefaultCore = 35;
    static constexpr std::int32_t CountDefaultModules = 27;
    static constexpr std::int32_t CountDefaultNew = 32;
    static constexpr int _RngSeedLength = 8;
    static constexpr int _MaxLength = 11;
    static constexpr std::int32_t _MaxAttemptsDefault = 200;
    static constexpr std::int32_t _WidthDefault = 9;
    static constexpr std::int32_t _PairsDefault = 3;
    // One true bit: every cell playable.
    static const Gameplay::BitArray& _MaskDefault();

    // Playable cells to fill (cells inside the mask).
    std::int32_t Count = CountDefaultCore;
    std::int32_t Width = _WidthDefault;
    // Bit i says whether cell i is playable; it repeats over the board with
    // its own length. Never empty.
    Gameplay::BitArray Mask = _MaskDefault();
    std::int32_t Pairs = _PairsDefault;
    std::int32_t Seed = 0;
    std::int32_t MaxAttempts = _MaxAttemptsDefault;

    GeneratorParameters() = default;
    // No mask, or an empty one, is the default mask. A board that need not
    // repeat takes a seed drawn by its caller.
    GeneratorParameters(std::int32_t count, std::int32_t width, std::int32_t pairs, std::int32_t seed,
                        std::int32_t maxAttempts, std::optional<Gameplay::BitArray> mask);

    // Never fails: a text that is not a valid seed text gives seed 0 and
    // 35 cells with the caller's pairs; a valid text without a usable pairs
    // digit keeps the caller's pairs, and one without a count field (9 or 10
    // characters, or count 00) has 35 cells.
    static GeneratorParameters FromSeed(std::string_view text, std::int32_t width = _WidthDefault,
                                        std::int32_t pairs = _PairsDefault,
                                        std::int32_t maxAttempts = _MaxAttemptsDefault,
                                        std::optional<Gameplay::BitArray> mask = std::nullopt);
    // At least 9 characters, each a decimal digit or one of A to F (upper
    // case only). Texts are UTF-8.
    static bool IsSeedValid(std::string_view text);
    // '0'-'9' give 0-9 and 'A'-'F' give 11-16 (the character code minus 54,
    // so A is 11); anything else gives false and 0.
    static bool TryFromHex(char32_t character, std::int32_t& value);
    // Zeroes in front up to 11 characters; longer texts come back unchanged.
    static std::string FillLeadingZeroes(std::string_view text);
    friend bool operator==(const GeneratorParameters&, const GeneratorParameters&) = default;
};

} // namespace Corvane::Tallyrun::Generators
