#pragma once

#include "board/model/BoardCellData.h"

namespace Corvane::Tallyrun::Gameplay {

// Orders cells by value: the same object is equal, a missing cell sorts
// first, then by id, digit and closed flag (open before closed).
struct CellsValueComparer {
    // Negative, zero or positive like a three-way comparison.
    static int Compare(const BoardCellPtr& a, const BoardCellPtr& b);
    bool operator()(const BoardCellPtr& a, const BoardCellPtr& b) const { return Compare(a, b) < 0; }
};

} // namespace Corvane::Tallyrun::Gameplay
