#pragma once

#include "board/model/BoardData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

// The invariants that the board model relies on and that stored boards can
// break: a width of at least 1, digits 0 to 9, strictly ascending cell ids,
// a next cell id above the last id, and a next pattern index inside the
// pattern. The board format reader and the saved-record converter check
// outside data with it before they build a board; the writer checks a board
// with it so that it never stores one that would not read back.
class BoardDataValidator {
public:
    BoardDataValidator() = delete;

    // A text naming the first broken invariant, or nothing when the parts
    // make a sound board. A null cell is a fault; an empty pattern counts as
    // none, as BoardData treats it.
    static std::optional<std::string> FindFault(int width, const BoardData::CellList& cells,
                                                CellId nextCellId, const std::optional<BitArray>& pattern,
                                                std::uint8_t nextPatternIdx);
    static std::optional<std::string> FindFault(const BoardData& data);
};

} // namespace Corvane::Tallyrun::Gameplay
