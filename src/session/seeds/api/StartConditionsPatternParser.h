#pragma once

#include "board/model/BitArray.h"

#include <string_view>

// Start patterns are texts in reading order: "0" a playable cell, "1" a
// hole that starts closed.
namespace Corvane::Tallyrun::Gameplay::StartConditionsPatternParser {

// A mask as long as the text: bit i (the cell takes a digit) is true exactly
// when character i is "0"; every other character gives false.
inline BitArray Parse(std::string_view text) {
    BitArray mask(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        mask[i] = text[i] == '0';
    }
    return mask;
}

} // namespace Corvane::Tallyrun::Gameplay::StartConditionsPatternParser
