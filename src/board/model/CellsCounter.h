#pragma once

#include "board/model/CellAndPos.h"
#include "board/model/CellId.h"

#include <vector>

namespace Corvane::Tallyrun::Gameplay {

class BoardData;
class BoardModel;

// Counts and lists over one model's board: a view made by
// BoardModel::GetCellsCounter() that holds the model by pointer, so the
// model must outlive it. The lists are snapshots: they are taken when
// called and do not follow later changes of the board.
class CellsCounter {
public:
    explicit CellsCounter(const BoardModel& model);

    // Without a pattern every cell; with one, the cells that are not placeholders.
    int InteractiveCellsCount() const;
    int OpenCellsCount() const;

    std::vector<CellAndPos> EnumerateCells() const;
    // Throws ArgumentOutOfRangeException("row") outside 0 to Height - 1.
    std::vector<CellAndPos> EnumerateCellsRow(int row) const;

    // The cells strictly between two cells along their line (column, either
    // diagonal, or reading order), the two taken in id order. A null cell
    // throws ArgumentNullException("a") or ("b").
    std::vector<BoardCellPtr> GetCellsInBetween(const BoardCellPtr& a, const BoardCellPtr& b) const;
    std::vector<BoardCellPtr> GetCellsInBetween(CellId a, CellId b) const;
    std::vector<BoardCellPtr> GetCellsInBetween(CellPos a, CellPos b) const;

private:
    const BoardModel* _model;
    const BoardData* _data;
};

} // namespace Corvane::Tallyrun::Gameplay
