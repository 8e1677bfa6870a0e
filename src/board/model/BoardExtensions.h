#pragma once

#include "board/model/IBoardInfo.h"

#include <cstdint>
#include <span>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

// Debug pictures of boards for logs and the developer tools.
class BoardExtensions {
public:
    // One line per row, each ending in a line feed, cells separated by a
    // space: the digit of an open cell, "*" for a closed one, "·" for a
    // placeholder. "---------" for a board without cells.
    static std::string Print(const IBoardInfo& board);
    // The numbers in rows of `width`, joined by line feeds with none after
    // the last row; "---------" for no numbers. A width below 1 throws
    // ArgumentOutOfRangeException("width").
    static std::string PrintBoard(std::span<const std::int32_t> numbers, int width);
};

} // namespace Corvane::Tallyrun::Gameplay
