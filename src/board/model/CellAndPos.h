#pragma once

#include "board/model/BoardCellData.h"
#include "board/model/CellPos.h"

namespace Corvane::Tallyrun::Gameplay {

// A cell with its position at the time it was listed.
struct CellAndPos {
    BoardCellPtr Cell;
    CellPos Pos;

    friend bool operator==(const CellAndPos&, const CellAndPos&) = default;
};

// A pair of cells with their positions at the time of the search; the
// earlier cell in reading order comes first unless an operation says otherwise.
struct CellPair {
    BoardCellPtr CellA;
    CellPos PosA;
    BoardCellPtr CellB;
    CellPos PosB;

    friend bool operator==(const CellPair&, const CellPair&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay
